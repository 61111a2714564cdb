// The year switch of a league of sixty clubs, each current file holding
// two seasons of 38 matches: the finished season goes to a new archive and
// the current file is rewritten. Beside it the bare whole-file read of the
// same sixty files, and that read with the two atomic writes per club the
// switch cannot do without. The tree is laid again, untimed, before each
// switch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "season/SeasonSwitch.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClubs = 60, kMatches = 38, kNewYear = 2011;

struct Tree {
    Tree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-season-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        games = dir / "Data/Data_Team/Games";
        fs::create_directories(games / "Old");
        for (int c = 0; c < kClubs; ++c) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(c + 1));
        for (int c = 0; c < kClubs; ++c) {
            std::vector<std::string> lines{ks::MatchFileHeader()};
            for (int year : {kNewYear, kNewYear - 1})
                for (int m = 0; m < kMatches; ++m) {
                    const int gf = (c + m) % 4, ga = (c * 3 + m) % 3;
                    lines.push_back(ks::IntToStr(year) + "," + ks::Pad2(12 - m % 12) + ",01," +
                                    clubs[(c + 1 + m) % kClubs] + "," + ks::IntToStr(gf) + "," + ks::IntToStr(ga) +
                                    "," + ks::ResultMark(gf, ga) + ",J1," + ks::Sj("国立") + ",20,");
                }
            contents.push_back(ks::JoinLines(lines));
            files.push_back(games / (ks::ToUtf8(clubs[c]) + ".txt"));
        }
        Lay();
    }
    // Every current file as before the switch, no archive.
    void Lay() {
        std::error_code ec;
        fs::remove_all(games / "Old", ec);
        fs::create_directories(games / "Old", ec);
        for (size_t i = 0; i < files.size(); ++i) ks::WriteFileAtomic(files[i], contents[i]);
    }
    ~Tree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir, games;
    std::vector<std::string> clubs, contents;
    std::vector<fs::path> files;
};

Tree& Data() {
    static Tree tree;
    return tree;
}

void BM_ClubYearSwitch60(benchmark::State& state) {
    Tree& t = Data();
    ks::DataRoot root(t.dir);
    ks::bench::BenchHost host{ks::Date{kNewYear, 1, 10}};
    for (auto _ : state) {
        state.PauseTiming();
        t.Lay();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ks::season::ClubYearSwitch(host, root, "2011", false, t.clubs));
    }
    t.Lay();
}
BENCHMARK(BM_ClubYearSwitch60)->Unit(benchmark::kMillisecond);

void BM_ReadSixtyCurrentFiles(benchmark::State& state) {
    for (auto _ : state)
        for (const fs::path& f : Data().files) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
}
BENCHMARK(BM_ReadSixtyCurrentFiles)->Unit(benchmark::kMillisecond);

// The least a switch must do: read each file, write two files atomically.
void BM_ReadAndWriteTwoPerClub(benchmark::State& state) {
    Tree& t = Data();
    const fs::path scratch = t.games / "Old";
    for (auto _ : state)
        for (size_t i = 0; i < t.files.size(); ++i) {
            auto data = ks::ReadWholeFile(t.files[i]);
            benchmark::DoNotOptimize(data);
            ks::WriteFileAtomic(scratch / ("a" + std::to_string(i) + ".txt"), *data);
            ks::WriteFileAtomic(scratch / ("b" + std::to_string(i) + ".txt"), *data);
        }
    t.Lay();
}
BENCHMARK(BM_ReadAndWriteTwoPerClub)->Unit(benchmark::kMillisecond);

}  // namespace

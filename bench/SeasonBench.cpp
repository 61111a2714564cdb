// The year switch of a league of sixty clubs, each current file holding
// two seasons of 38 matches and thirty older seasons in the archive folder
// (1,800 files): the finished season goes to a new archive and the current
// file is rewritten. Beside it, in the same run, the bare whole-file read of
// the same sixty files, and that read with the writes per club the switch
// cannot do without (its journal, the archive and the current file, each
// atomic, and the journal's removal); the switch's counters give its ratio
// to both. The tree is laid again, untimed, before each switch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Baselines.h"
#include "BenchHost.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "season/SeasonSwitch.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClubs = 60, kMatches = 38, kNewYear = 2011, kArchived = 30;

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
                                    clubs[(c + 1 + m) % kClubs] + "," + ks::IntToStr(gf) + "," +
                                    ks::IntToStr(ga) + "," + ks::ResultMark(gf, ga) + ",J1," +
                                    ks::Sj("国立") + ",20,");
                }
            contents.push_back(ks::JoinLines(lines));
            files.push_back(games / (ks::ToUtf8(clubs[c]) + ".txt"));
            switched.push_back(games / "Old" /
                               (ks::ToUtf8(clubs[c]) + ks::IntToStr(kNewYear - 1) + ".txt"));
            // The seasons archived by earlier switches.
            for (int year = kNewYear - 2; year > kNewYear - 2 - kArchived; --year) {
                std::vector<std::string> old{ks::MatchFileHeader()};
                for (int m = 0; m < kMatches; ++m)
                    old.push_back(ks::IntToStr(year) + "," + ks::Pad2(12 - m % 12) + ",01," +
                                  clubs[(c + 2 + m) % kClubs] + ",1,1," + ks::ResultMark(1, 1) +
                                  ",J1," + ks::Sj("国立") + ",20,");
                ks::WriteFileAtomic(
                    games / "Old" / (ks::ToUtf8(clubs[c]) + ks::IntToStr(year) + ".txt"),
                    ks::JoinLines(old));
            }
        }
        Lay();
    }
    // Every current file as before the switch, no archive of the season it
    // finishes.
    void Lay() {
        std::error_code ec;
        for (const fs::path& f : switched) fs::remove(f, ec);
        for (size_t i = 0; i < files.size(); ++i) ks::WriteFileAtomic(files[i], contents[i]);
    }
    ~Tree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir, games;
    std::vector<std::string> clubs, contents;
    std::vector<fs::path> files, switched;
};

// The least a switch must do: read each file, write three files
// atomically where the switch writes them (the journal in the data root,
// the archive in the archive folder, the current file beside the others),
// remove the journal.
void ReadAndWriteThreePerClub(const Tree& t) {
    std::error_code ec;
    for (size_t i = 0; i < t.files.size(); ++i) {
        auto data = ks::ReadWholeFile(t.files[i]);
        benchmark::DoNotOptimize(data);
        const std::string n = std::to_string(i) + ".txt";
        ks::WriteFileAtomic(t.dir / ("j" + n), *data);
        ks::WriteFileAtomic(t.games / "Old" / ("a" + n), *data);
        ks::WriteFileAtomic(t.games / ("b" + n), *data);
        fs::remove(t.dir / ("j" + n), ec);
    }
    for (size_t i = 0; i < t.files.size(); ++i) {
        const std::string n = std::to_string(i) + ".txt";
        fs::remove(t.games / "Old" / ("a" + n), ec);
        fs::remove(t.games / ("b" + n), ec);
    }
}

Tree& Data() {
    static Tree tree;
    return tree;
}

void BM_ClubYearSwitch60(benchmark::State& state) {
    Tree& t = Data();
    ks::DataRoot root(t.dir);
    ks::bench::BenchHost host{ks::Date{kNewYear, 1, 10}};
    ks::bench::WriterBaselines baselines;
    for (auto _ : state) {
        state.PauseTiming();
        t.Lay();
        state.ResumeTiming();
        baselines.Iteration(
            state,
            [&] {
                benchmark::DoNotOptimize(
                    ks::season::ClubYearSwitch(host, root, "2011", false, t.clubs, kNewYear, "J1"));
            },
            [&] {
                for (const fs::path& f : t.files) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
            },
            [&] { ReadAndWriteThreePerClub(t); });
    }
    t.Lay();
    baselines.Report(state, t.files.size());
}
BENCHMARK(BM_ClubYearSwitch60)->Unit(benchmark::kMillisecond);

}  // namespace

// The rankings over sixty clubs with thirty archived seasons each: the
// win-rate ranking of one league (every club's every season), a club's
// all-time record and its record against every club; beside the bare
// whole-file read of the same files, which is the least any of them must
// do.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ViewRig.h"
#include "core/ClubTables.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "stats/Rankings.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Each club gets 31 match files, one current season (2010) and thirty archived ones (1980 to
// 2009). Across sixty clubs that is 1,860 files, of which 1,800 are archives.
constexpr int kClubs = 60, kSeasons = 30, kMatches = 34, kNewest = 2010;

struct Tree {
    Tree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-rankings-bench-XXXXXX").string();
        // If mkdtemp fails, dir stays empty and nothing is laid. The destructor then has nothing
        // to remove.
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        // Both the current folder and the archive folder exist before the first WriteFileAtomic
        // writes into them.
        fs::create_directories(dir / "Data/Data_Team/Games/Old");
        for (int c = 0; c < kClubs; ++c) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(c + 1));
        const char* const leagues[] = {"J1", "J2", "J3"};
        for (int c = 0; c < kClubs; ++c)
            for (int year = kNewest; year > kNewest - kSeasons - 1; --year) {
                std::vector<std::string> lines{ks::MatchFileHeader()};
                for (int m = 0; m < kMatches; ++m) {
                    // gf depends on the year and ga does not, so seasons differ from one another.
                    // For example, club 0, match 0, year 2010 gives gf = 2010 % 4 = 2 and ga = 0.
                    const int gf = (c + m + year) % 4, ga = (c * 3 + m) % 3;
                    // The opponent wraps around the list: club 59, match 0 plays index 0. The
                    // league rotates with the year: club 0 in 2010 gives (0 + 2010) % 3 = 0, so
                    // J1; in 2009 it gives J3.
                    lines.push_back(ks::IntToStr(year) + ",05,01," + clubs[(c + 1 + m) % kClubs] +
                                    "," + ks::IntToStr(gf) + "," + ks::IntToStr(ga) + "," +
                                    ks::ResultMark(gf, ga) + "," + leagues[(c + year) % 3] + "," +
                                    ks::Sj("国立") + ",20,");
                }
                const fs::path file =
                    year == kNewest ? dir / "Data/Data_Team/Games" / (ks::ToUtf8(clubs[c]) + ".txt")
                                    : dir / "Data/Data_Team/Games/Old" /
                                          (ks::ToUtf8(clubs[c]) + ks::IntToStr(year) + ".txt");
                ks::WriteFileAtomic(file, ks::JoinLines(lines));
                // Only archived files are collected, so the read baselines leave out the sixty
                // current files.
                if (year != kNewest) archives.push_back(file);
            }
    }
    ~Tree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::vector<std::string> clubs;
    std::vector<fs::path> archives;
};

// The tree is built on the first call, shared by every benchmark in the file, and removed at
// program exit.
Tree& Data() {
    static Tree tree;
    return tree;
}

struct Context : ks::bench::ViewRig {
    Context() : ViewRig(Data().dir, ks::Date{kNewest, 12, 4}, kNewest) {}
};

void BM_WinRateRanking(benchmark::State& state) {
    Context c;
    for (auto _ : state)
        benchmark::DoNotOptimize(ks::stats::RateRanking(c.View(), ks::stats::RateKind::Win, "J1",
                                                        Data().clubs, c.sheet));
}
BENCHMARK(BM_WinRateRanking)->Unit(benchmark::kMillisecond);

// This baseline reads the same 1,800 archives the win-rate ranking covers, which gives that
// ranking its floor.
void BM_ReadEveryArchivedSeason(benchmark::State& state) {
    for (auto _ : state)
        for (const fs::path& f : Data().archives) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
}
BENCHMARK(BM_ReadEveryArchivedSeason)->Unit(benchmark::kMillisecond);

void BM_ClubAllTimeRecord(benchmark::State& state) {
    Context c;
    // The tree only writes J1, J2 and J3 as categories, so the JFL and 天皇杯 entries match no line
    // here.
    const std::vector<std::string> tournaments{"J1", "J2", "J3", "JFL", ks::Sj("天皇杯")};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ks::stats::ClubAllTimeRecord(c.View(), tournaments, Data().clubs[0], c.sheet));
}
BENCHMARK(BM_ClubAllTimeRecord)->Unit(benchmark::kMillisecond);

void BM_ClubVersusAll(benchmark::State& state) {
    Context c;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ks::stats::ClubVersusAll(c.View(), Data().clubs[0], Data().clubs, c.sheet));
}
BENCHMARK(BM_ClubVersusAll)->Unit(benchmark::kMillisecond);

// What one club's views must read: its thirty archived seasons.
void BM_ReadOneClubsSeasons(benchmark::State& state) {
    std::vector<fs::path> files;
    // The loop runs 2009 down to 1980: thirty files, club 0's archives without its current file.
    for (int year = kNewest - 1; year > kNewest - kSeasons - 1; --year)
        files.push_back(Data().dir / "Data/Data_Team/Games/Old" /
                        (ks::ToUtf8(Data().clubs[0]) + ks::IntToStr(year) + ".txt"));
    for (auto _ : state)
        for (const fs::path& f : files) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
}
BENCHMARK(BM_ReadOneClubsSeasons)->Unit(benchmark::kMillisecond);

}  // namespace

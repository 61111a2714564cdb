// "再計算" of the league records on the rank panel for J1, over sixty clubs
// with thirty seasons each (the streaks read the first forty clubs of the
// all-clubs list: their current seasons and every archived season back to
// 1993) and thirty J1 standings files; beside it the bare whole-file read
// of the same files, which is the least any computation of them must do.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "demo/DemoData.h"
#include "stats/LeagueRecords.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/club/RankPanel.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClubs = 60, kNewest = 2022, kSeasons = 30, kLeagueMatches = 34, kCupMatches = 6;
constexpr int kStreakClubs = 40;
const ks::Date kToday{kNewest, 12, 4};

struct RecordsTree {
    RecordsTree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-records-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        // The league lists and club files written below replace any file the demo tree put at the
        // same path.
        ks::demo::MakeDemoTree(dir, kToday, nullptr);
        std::vector<std::string> clubs;
        for (int c = 0; c < kClubs; ++c) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(c + 1));
        // Twenty clubs in each league list, in league order.
        const char* const lists[] = {"J1.txt", "J2.txt", "J3.txt"};
        for (int l = 0; l < 3; ++l) {
            std::vector<std::string> names(clubs.begin() + 20 * l, clubs.begin() + 20 * (l + 1));
            ks::WriteFileAtomic(dir / "Data/Data_Category" / lists[l], ks::JoinLines(names));
        }
        // A fixed seed for a 32-bit linear congruential step, so every run lays identical scores.
        // next(n) takes bits from 16 upward and returns a value in 0 to n-1.
        unsigned seed = 20221204u;
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % n);
        };
        const fs::path games = dir / "Data/Data_Team/Games";
        for (int c = 0; c < kClubs; ++c)
            for (int year = kNewest; year > kNewest - kSeasons; --year) {
                // League is fixed by index: clubs 0 to 19 are J1, 20 to 39 are J2, and 40 to 59
                // are J3.
                const std::string league = c < 20 ? "J1" : c < 40 ? "J2" : "J3";
                std::vector<std::string> lines{ks::MatchFileHeader()};
                for (int m = 0; m < kLeagueMatches + kCupMatches; ++m) {
                    const int gf = next(4), ga = next(3);
                    // Cup matches fall where m % 7 == 3, which is m = 3, 10, 17, 24, 31 and 38.
                    // That gives exactly kCupMatches of the forty.
                    const bool cup = m % 7 == 3;
                    // Dates run newest first. m = 0 is 11/28, m = 1 is 11/21, down to 11/07, then
                    // m = 4 is 10/28. m = 39 ends at 02/07.
                    lines.push_back(
                        ks::IntToStr(year) + "," + ks::Pad2(11 - m / 4) + "," +
                        ks::Pad2(28 - m % 4 * 7) + "," + clubs[(c + 1 + m) % kClubs] + "," +
                        ks::IntToStr(gf) + "," + ks::IntToStr(ga) + "," + ks::ResultMark(gf, ga) +
                        "," + (cup ? ks::Sj("天皇杯") : league) + "," + ks::Sj("国立") + ",20,");
                }
                const fs::path file =
                    year == kNewest
                        ? games / (ks::ToUtf8(clubs[c]) + ".txt")
                        : games / "Old" / (ks::ToUtf8(clubs[c]) + ks::IntToStr(year) + ".txt");
                ks::WriteFileAtomic(file, ks::JoinLines(lines));
                // Only the first forty clubs (J1 and J2) are recorded, current file included.
                // Seasons before ks::kOldestSeason are written but not counted as read.
                if (c < kStreakClubs && year >= ks::kOldestSeason) read.push_back(file);
            }
        // Thirty J1 tables of eighteen clubs.
        const std::string header = ks::Sj("順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,");
        for (int year = kNewest; year > kNewest - kSeasons; --year) {
            std::vector<std::string> lines{header};
            // Eighteen of the twenty J1 clubs appear, rotating by year. In 2022, (1 + 2022) % 20 =
            // 3 puts クラブ4 first. Points are 80 - 3p plus 0 to 2, so p = 1 scores 77 to 79.
            for (int p = 1; p <= 18; ++p)
                lines.push_back(ks::IntToStr(p) + "," + clubs[(p + year) % 20] + "," +
                                ks::IntToStr(80 - 3 * p + next(3)) + ",34,20,5,9,50,40,10,");
            const fs::path file = dir / "Data/Data_Result/J1" / (ks::IntToStr(year) + ".txt");
            ks::WriteFileAtomic(file, ks::JoinLines(lines));
            // The standings files join the read list under the same oldest-season cut as the club
            // files.
            if (year >= ks::kOldestSeason) read.push_back(file);
        }
    }
    ~RecordsTree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir;
    // The files "再計算" of J1 reads.
    std::vector<fs::path> read;
};

RecordsTree& Tree() {
    static RecordsTree tree;
    return tree;
}

void BM_RecomputeJ1Records(benchmark::State& state) {
    RecordsTree& t = Tree();
    ks::bench::BenchHost host(kToday);
    ks::ui::WindowModel w(host, t.dir);
    w.Construct(1366, 768);
    w.Invoke([&] { w.Timer1Timer(); });
    w.Invoke([&] { w.FormKeyDown("F1"); });
    // Messages raised while the window was set up are cleared, so the check after the loop counts
    // only those from recomputing.
    host.messages = 0;
    ks::ui::RankPanel& panel = *w.rankPanel;
    // Each iteration runs the whole "再計算" handler through the window's Invoke, as a click would.
    for (auto _ : state) w.Invoke([&] { panel.btn_Read6Click(); });
    // Checked once after the timed loop. The run is marked failed if any message was shown, if the
    // first list does not hold thirty entries (one per J1 standings file laid), or if the fifth is
    // empty.
    if (host.messages || panel.lb_LeagueRank1.Items().size() != 30 ||
        panel.lb_LeagueRank5.Items().empty())
        state.SkipWithError("the records were not computed whole");
    state.counters["files"] = static_cast<double>(t.read.size());
}
BENCHMARK(BM_RecomputeJ1Records)->Unit(benchmark::kMillisecond);

// The run computation alone, without the window, the record files and the
// J1 view that "再計算" refreshes.
void BM_StreakTablesJ1(benchmark::State& state) {
    RecordsTree& t = Tree();
    ks::bench::BenchHost host(kToday);
    const ks::DataRoot root(t.dir);
    std::vector<std::string> clubs;
    // Rebuilt the same way the tree names them, so these forty names match the files on disk.
    for (int c = 0; c < kStreakClubs; ++c) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(c + 1));
    for (auto _ : state) {
        ks::stats::StreakTables tables =
            ks::stats::ComputeStreaks(root, host, 0, clubs, ks::ClubNameTable{}, kNewest);
        // Reading one field of the result keeps the computation from being discarded.
        benchmark::DoNotOptimize(tables.wins[0].length);
    }
}
BENCHMARK(BM_StreakTablesJ1)->Unit(benchmark::kMillisecond);

void BM_ReadFilesTheRecordsRead(benchmark::State& state) {
    RecordsTree& t = Tree();
    for (auto _ : state)
        for (const fs::path& f : t.read) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
    state.counters["files"] = static_cast<double>(t.read.size());
}
BENCHMARK(BM_ReadFilesTheRecordsRead)->Unit(benchmark::kMillisecond);

}  // namespace

// The start-up status run over a database of realistic size, and the
// computation of one league table.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/ClubTables.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "stats/ClubStatusRun.h"
#include "stats/Standings.h"
#include "store/DataRoot.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

// A generated database: 20 J1, 22 J2 and 18 J3 clubs, each with a full
// season of 46 matches (league and cups, newest first), and five seasons
// of J1 and J2 standings.
class Database {
  public:
    Database() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-stats-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        // The three leagues hold 20, 22 and 18 clubs, sixty in all. Names are numbered from 0,
        // such as 一部0.
        const int sizes[3] = {20, 22, 18};
        const char* prefixes[3] = {"一部", "二部", "三部"};
        for (int league = 0; league < 3; ++league)
            for (int i = 0; i < sizes[league]; ++i)
                clubs[league].push_back(ks::Sj(prefixes[league]) + ks::IntToStr(i));
        fs::create_directories(dir_ / "Data/Data_Team/Games");
        // A fixed seed for the same congruential step as the other benches, so every Database is
        // generated identically.
        unsigned seed = 20101204u;
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % n);
        };
        const std::string header = ks::Sj(" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,");
        for (int league = 0; league < 3; ++league) {
            const std::string name = league == 0 ? "J1" : league == 1 ? "J2" : "J3";
            for (const std::string& club : clubs[league]) {
                std::vector<std::string> lines{header};
                for (int m = 0; m < 46; ++m) {
                    // Dates run newest first. m = 0 is 11/28, then 11/23, 11/18, 11/13, 11/08, and
                    // m = 5 is 10/28. m = 45 is 02/28.
                    int month = 11 - m / 5, day = 28 - (m % 5) * 5;
                    int f = next(4), a = next(4);
                    std::string mark = ks::Sj(f > a ? "○" : f == a ? "△" : "×");
                    // The Emperor's Cup test comes first. It takes m = 4, 13, 22, 31 and 40, so m
                    // = 31 (also 31 % 7 == 3) goes to the cup. ナビスコ gets 3, 10, 17, 24, 38 and 45,
                    // which leaves 35 league matches.
                    std::string category = m % 9 == 4   ? ks::Sj("天皇杯")
                                           : m % 7 == 3 ? ks::Sj("ナビスコ")
                                                        : name;
                    // Opponents are drawn from the club's own league. The last field is a
                    // temperature from 10 to 29.
                    lines.push_back("2010," + ks::Pad2(month) + "," + ks::Pad2(day) + "," +
                                    clubs[league][next(static_cast<int>(clubs[league].size()))] +
                                    "," + ks::IntToStr(f) + "," + ks::IntToStr(a) + "," + mark +
                                    "," + category + "," + ks::Sj("競技場") + "," +
                                    ks::IntToStr(10 + next(20)) + ",");
                }
                ks::WriteFileAtomic(dir_ / "Data/Data_Team/Games" / (ks::ToUtf8(club) + ".txt"),
                                    ks::JoinLines(lines));
            }
        }
        // Standings exist only for J1 and J2, five seasons each (2006 to 2010). J3 has none.
        for (int league = 0; league < 2; ++league) {
            fs::path folder = dir_ / "Data/Data_Result" / (league == 0 ? "J1" : "J2");
            fs::create_directories(folder);
            for (int year = 2006; year <= 2010; ++year) {
                std::vector<std::string> lines{
                    ks::Sj("順位,チーム,勝点,試合,勝,分,敗,得点,失点,得失差,")};
                int pos = 1;
                for (const std::string& club : clubs[league]) {
                    // Points fall with position: 77 for first place, down to 20 for J1's twentieth
                    // and 14 for J2's twenty-second.
                    lines.push_back(ks::IntToStr(pos) + "," + club + "," +
                                    ks::IntToStr(80 - 3 * pos) + ",38,20,10,8,60,40,20,");
                    ++pos;
                }
                ks::WriteFileAtomic(folder / (ks::IntToStr(year) + ".txt"), ks::JoinLines(lines));
            }
        }
        // This is the competition list the status run is given. J3 is not in it, and ACL never
        // appears as a category in the generated files.
        domestic = {ks::Sj("J1"), ks::Sj("ナビスコ"), ks::Sj("天皇杯"), ks::Sj("ACL"),
                    ks::Sj("J2")};
    }
    ~Database() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool Ok() const { return !dir_.empty(); }
    const fs::path& Path() const { return dir_; }

    // Indexed by league: 0 is J1, 1 is J2 and 2 is J3.
    ks::stats::LeagueClubLists clubs;
    std::vector<std::string> domestic;

  private:
    fs::path dir_;
};

// Whether the database was made; the benchmark is skipped when it was not.
bool Ready(const Database& db, benchmark::State& state) {
    // If mkdtemp failed, the benchmark is marked as errored so it reports no timings.
    if (db.Ok()) return true;
    state.SkipWithError("mkdtemp failed");
    return false;
}

void BM_StatusRun60Clubs(benchmark::State& state) {
    // Each benchmark lays its own database before its timed loop, so generation is never timed.
    // The directory is removed when the function returns.
    Database db;
    if (!Ready(db, state)) return;
    ks::DataRoot root(db.Path());
    ks::bench::BenchHost host(ks::Date{2010, 12, 4});
    // One table is reused across iterations, and each run writes into it again.
    ks::ClubStatusTable table;
    int written = 0;
    for (auto _ : state) {
        // The progress callback does nothing. The returned count from the last iteration becomes
        // the "clubs" counter.
        written = ks::stats::ComputeAllClubStatus(root, host, host.Today(), db.clubs, db.domestic,
                                                  table, [] {});
        benchmark::DoNotOptimize(table);
    }
    state.counters["clubs"] = written;
}
BENCHMARK(BM_StatusRun60Clubs)->Unit(benchmark::kMillisecond);

void BM_ComputeStandings20Clubs(benchmark::State& state) {
    Database db;
    if (!Ready(db, state)) return;
    ks::DataRoot root(db.Path());
    ks::bench::BenchHost host(ks::Date{2010, 12, 4});
    // The sheet, color table and name table start empty, so standings are computed from the match
    // files alone.
    ks::DataSheet sheet;
    ks::ClubColorTable colors;
    ks::ClubNameTable names;
    // The 2010 spring-autumn season of J1, with start and end both given as "2010".
    const ks::stats::StandingsSeason season{ks::stats::SeasonForm::SpringAutumn, "2010", "2010"};
    for (auto _ : state) {
        auto file =
            ks::stats::ComputeStandings(root, host, 0, db.clubs[0], season, sheet, colors, names);
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_ComputeStandings20Clubs)->Unit(benchmark::kMillisecond);

}  // namespace

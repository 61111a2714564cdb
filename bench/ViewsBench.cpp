// The club views that read the archives: the head-to-head of two clubs over
// thirty archived seasons (one file per year, 60 clubs' seasons in the
// archive folder) and the year list of a club, and the season view.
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
#include "stats/ClubArchives.h"
#include "stats/HeadToHead.h"
#include "stats/MatchListViews.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Thirty archived seasons per club, plus the current one, each file holding 46 matches.
constexpr int kClubs = 60;
constexpr int kSeasons = 30;
constexpr int kMatches = 46;

// Sixty clubs, each with a current season and thirty archived seasons of
// 46 matches against the other clubs.
class Archives {
  public:
    // If the temporary folder cannot be made, `dir_` stays empty, no files are written and the
    // destructor removes nothing.
    Archives() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-views-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        for (int i = 0; i < kClubs; ++i) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(i));
        fs::create_directories(dir_ / "Data/Data_Team/Games/Old");
        const std::string header = ks::Sj(" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,");
        unsigned seed = 20101204u;
        // A linear congruential generator with a fixed seed, so every run writes the same scores;
        // `next(n)` takes the upper bits of the state modulo `n`, giving 0 to n-1.
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % n);
        };
        for (int c = 0; c < kClubs; ++c)
            for (int year = 2010; year > 2010 - kSeasons - 1; --year) {
                std::vector<std::string> lines{header};
                for (int m = 0; m < kMatches; ++m) {
                    int gf = next(4), ga = next(4);
                    // The opponent is `(c + 1 + m) % kClubs`. With 46 matches and 60 clubs a club
                    // never meets itself. For club 0 the opponents are clubs 1 to 46, so clubs 0
                    // and 1 meet once in every season.
                    lines.push_back(ks::IntToStr(year) + ",05,01," + clubs[(c + 1 + m) % kClubs] +
                                    "," + ks::IntToStr(gf) + "," + ks::IntToStr(ga) + "," +
                                    ks::ResultMark(gf, ga) + ",J1," + ks::Sj("国立") + ",20,");
                }
                // The current season is named after the club alone. Archived seasons sit in `Old`
                // with the year appended, for example the club name followed by 2009.
                const fs::path file =
                    year == 2010 ? dir_ / "Data/Data_Team/Games" / (ks::ToUtf8(clubs[c]) + ".txt")
                                 : dir_ / "Data/Data_Team/Games/Old" /
                                       (ks::ToUtf8(clubs[c]) + ks::IntToStr(year) + ".txt");
                ks::WriteFileAtomic(file, ks::JoinLines(lines));
            }
    }
    ~Archives() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    const fs::path& Root() const { return dir_; }
    std::vector<std::string> clubs;

  private:
    fs::path dir_;
};

// Built on first use by whichever benchmark runs first, and removed at exit by its destructor.
Archives& Data() {
    static Archives data;
    return data;
}

// Today's date and the view year are both in 2010, the season written as current.
struct Views {
    Views() : root(Data().Root()) {}
    ks::stats::ViewContext Context() {
        return {root, host, names, venues, [](ks::Cell&) {}, ks::Sj("気温"), 2010};
    }
    ks::DataRoot root;
    ks::bench::BenchHost host{ks::Date{2010, 12, 4}};
    ks::ClubNameTable names{};
    ks::VenueTable venues{};
    ks::DataSheet sheet;
};

void BM_ClubHeadToHead(benchmark::State& state) {
    Views v;
    for (auto _ : state) {
        auto result =
            ks::stats::ClubHeadToHead(v.Context(), Data().clubs[0], Data().clubs[1], v.sheet);
        benchmark::DoNotOptimize(result.collected);
    }
}
BENCHMARK(BM_ClubHeadToHead)->Unit(benchmark::kMillisecond);

void BM_ArchiveYearList(benchmark::State& state) {
    Views v;
    for (auto _ : state) {
        // The folder object is built inside the loop, so each iteration pays for its construction
        // as well as for `Years`.
        ks::stats::ArchiveFolder archives(v.root, "Data\\Data_Team\\Games\\Old\\");
        auto years =
            archives.Years(ks::stats::ArchiveNamesOf(v.names, Data().clubs[5]), 2010, 1993);
        benchmark::DoNotOptimize(years.size());
    }
}
BENCHMARK(BM_ArchiveYearList)->Unit(benchmark::kMillisecond);

void BM_SeasonMatchList(benchmark::State& state) {
    Views v;
    for (auto _ : state) {
        // Each iteration starts from an empty sheet, so earlier iterations' cells do not carry
        // over.
        v.sheet.ClearCells();
        auto view = ks::stats::SeasonMatchList(v.Context(), Data().clubs[7], v.sheet);
        benchmark::DoNotOptimize(view.loaded);
    }
}
BENCHMARK(BM_SeasonMatchList)->Unit(benchmark::kMicrosecond);

}  // namespace

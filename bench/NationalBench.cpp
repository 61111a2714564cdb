// The national rankings over 200 countries with a current file and fifty
// archived years each: the World Cup points ranking (half the countries
// play a World Cup every fourth year, so their scans step four years at a
// time after the first) and the win-rate ranking of friendlies (every file
// of every country), each beside the bare open-and-read of exactly the
// files it opens, in the same run; the counter "ratio" is ranking time over
// read time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "ViewRig.h"
#include "core/ClubTables.h"
#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "stats/NationalRankings.h"
#include "store/DataRoot.h"
#include "store/MatchFile.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCountries = 200, kYears = 50, kMatches = 30, kCurrentYear = 2023;
// The newest archive; World Cup years are this one and every fourth before.
constexpr int kNewestArchive = 2022;

struct Tree {
    Tree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-national-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        const fs::path world = dir / "Data/Data_World";
        fs::create_directories(world / "Old");
        for (int c = 0; c < kCountries; ++c)
            countries.push_back(ks::Sj("国") + ks::IntToStr(c + 1));
        for (int c = 0; c < kCountries; ++c) {
            const bool playsWorldCups = c % 2 == 0;
            const std::string name = ks::ToUtf8(countries[c]);
            auto write = [&](const fs::path& file, int year, bool worldCupYear) {
                std::vector<std::string> lines{ks::MatchFileHeader()};
                for (int m = 0; m < kMatches; ++m) {
                    const int gf = (c + m + year) % 6, ga = (c * 3 + m) % 3;
                    const char* competition = worldCupYear && m % 3 == 0 ? "WorldCup" : "Friendly";
                    lines.push_back(ks::IntToStr(year) + ",06,01," +
                                    countries[(c + 1 + m) % kCountries] + "," + ks::IntToStr(gf) +
                                    "," + ks::IntToStr(ga) + "," + ks::ResultMark(gf, ga) + "," +
                                    competition + "," + ks::Sj("会場") + "," + ks::Sj("無") + ",");
                }
                ks::WriteFileAtomic(file, ks::JoinLines(lines));
                everyFile.push_back(file);
            };
            const fs::path current = world / (name + ".txt");
            write(current, kCurrentYear, false);
            worldCupFiles.push_back(current);
            for (int year = kNewestArchive; year > kNewestArchive - kYears; --year) {
                const bool worldCupYear = playsWorldCups && (kNewestArchive - year) % 4 == 0;
                const fs::path file = world / "Old" / (name + ks::IntToStr(year) + ".txt");
                write(file, year, worldCupYear);
                // The points ranking reads every year until the first World
                // Cup year, then every fourth.
                if (!playsWorldCups || worldCupYear) worldCupFiles.push_back(file);
            }
        }
    }
    ~Tree() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::vector<std::string> countries;
    std::vector<fs::path> worldCupFiles, everyFile;
};

Tree& Data() {
    static Tree tree;
    return tree;
}

struct Context : ks::bench::ViewRig {
    Context() : ViewRig(Data().dir, ks::Date{kCurrentYear, 6, 1}, kCurrentYear) {}
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Times the ranking and the raw read of `files` in each iteration; the
// iteration's time is the ranking's.
template <typename Ranking>
void RankingBesideRead(benchmark::State& state, const std::vector<fs::path>& files,
                       Ranking&& ranking) {
    double rankingTime = 0, readTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ranking();
        auto mid = std::chrono::steady_clock::now();
        state.PauseTiming();
        for (const fs::path& f : files) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
        readTime += Seconds(std::chrono::steady_clock::now() - mid);
        state.ResumeTiming();
        rankingTime += Seconds(mid - start);
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["read_ms"] = benchmark::Counter(readTime * 1000 / state.iterations());
    state.counters["ratio"] = readTime > 0 ? rankingTime / readTime : 0;
}

void BM_WorldCupPointsRanking(benchmark::State& state) {
    Context c;
    RankingBesideRead(state, Data().worldCupFiles, [&] {
        benchmark::DoNotOptimize(ks::stats::WorldCupRanking(
            c.View(), ks::stats::WorldCupKey::Points, Data().countries, c.sheet));
    });
}
BENCHMARK(BM_WorldCupPointsRanking)->Unit(benchmark::kMillisecond);

void BM_FriendlyWinRateRanking(benchmark::State& state) {
    Context c;
    RankingBesideRead(state, Data().everyFile, [&] {
        benchmark::DoNotOptimize(
            ks::stats::CompetitionWinRanking(c.View(), "Friendly", Data().countries, c.sheet));
    });
}
BENCHMARK(BM_FriendlyWinRateRanking)->Unit(benchmark::kMillisecond);

}  // namespace

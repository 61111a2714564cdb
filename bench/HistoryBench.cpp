// A club's history and the all-clubs table over 500 saved toto rounds,
// beside the bare whole-file read of the same 500 files: the statistics
// should cost little more than reading the rounds once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "records/ClubHistory.h"
#include "store/TextFile.h"

namespace {

using ks::Pool;

namespace fs = std::filesystem;

constexpr int kRounds = 500;

// A data root holding 500 toto rounds of a 20-club league: 13 lines a
// round, random picks and hit marks. The club list has 60 clubs, as the
// lists hold J1, J2 and J3; 40 of them are never forecast.
struct PoolTree {
    PoolTree() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-history-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        const fs::path folder = dir / "Data" / "Data_Toto";
        fs::create_directories(folder);
        for (int i = 1; i <= 60; ++i) clubs.push_back(ks::Sj("クラブ") + ks::IntToStr(i));
        std::mt19937 rng(512);
        const std::string hit = ks::Sj("○"), miss = ks::Sj("×");
        for (int n = 1; n <= kRounds; ++n) {
            ks::records::PoolRound r;
            r.pool = Pool::Toto;
            r.round = ks::IntToStr(n);
            std::vector<int> order(20);
            for (int i = 0; i < 20; ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            for (int l = 0; l < 13; ++l) {
                ks::records::PickLine line;
                line.category = l < 9 ? "J1" : "J2";
                line.home = clubs[order[(2 * l) % 20]];
                line.away = clubs[order[(2 * l + 1) % 20]];
                const unsigned picks = 1 + rng() % 7;  // one to three boxes
                for (int p = 0; p < 3; ++p) line.picks.push_back(picks & (1u << p));
                line.score = "1-0";
                line.mark = rng() % 2 ? hit : miss;
                r.lines.push_back(line);
            }
            r.summaries = {{"7/13", "53%"}};
            const fs::path file =
                folder / (ks::ToUtf8(ks::records::RoundName(Pool::Toto, n)) + ".txt");
            files.push_back(file);
            ks::WriteFileAtomic(file, ks::records::FormatRound(r));
        }
    }
    ~PoolTree() {
        if (!dir.empty()) fs::remove_all(dir);
    }
    fs::path dir;
    std::vector<std::string> clubs;
    std::vector<fs::path> files;
};

PoolTree& Tree() {
    static PoolTree tree;
    return tree;
}

void BM_RawReadOf500Rounds(benchmark::State& state) {
    PoolTree& t = Tree();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const fs::path& f : t.files)
            if (auto data = ks::ReadWholeFile(f)) bytes += data->size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_RawReadOf500Rounds)->Unit(benchmark::kMillisecond);

// What the history benchmarks draw with: the pool tree, its root, a sheet
// and empty colour and name tables.
struct HistoryRig {
    PoolTree& t = Tree();
    const ks::DataRoot root{t.dir};
    ks::DataSheet sheet;
    ks::ClubColorTable colors{};
    ks::ClubNameTable names{};
};

void BM_OneClubHistory(benchmark::State& state) {
    HistoryRig r;
    for (auto _ : state) {
        r.sheet.ClearCells();
        const auto h = ks::records::ReadClubHistory(r.root, Pool::Toto, {kRounds, 0}, r.t.clubs[0]);
        ks::records::DrawHistory(h, Pool::Toto, r.sheet, r.colors, r.names);
        benchmark::DoNotOptimize(ks::records::HistorySummary(h, Pool::Toto, r.t.clubs[0]));
    }
}
BENCHMARK(BM_OneClubHistory)->Unit(benchmark::kMillisecond);

void BM_AllClubsTable(benchmark::State& state) {
    HistoryRig r;
    for (auto _ : state) {
        r.sheet.ClearCells();
        const auto rounds = ks::records::ReadHistoryRounds(r.root, Pool::Toto, {kRounds, 0});
        const auto rates = ks::records::ClubRates(rounds, r.t.clubs);
        const auto best = ks::records::DrawAllClubs(rates, Pool::Toto, r.sheet, r.colors, r.names);
        ks::records::WriteTotals(r.root, Pool::Toto, best);
    }
}
BENCHMARK(BM_AllClubsTable)->Unit(benchmark::kMillisecond);

}  // namespace

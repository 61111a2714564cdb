// The window model on a generated database ten times the size the program
// was first built for: 60 clubs with 30 archived seasons, 200 countries with
// 50 archived years, 500 saved rounds of each pool. Each operation runs as
// the user starts it (the handler of the control), and in the same run the
// bare read (open and read, no parsing) of exactly the files it read is
// timed; the counters give that read time and the ratio of the two.
//
// The database is generated once (about ten seconds) and left to settle for
// two seconds, as any user's folders have long settled: folder listings are
// kept only for folders that did not change in the last two seconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "core/Convert.h"
#include "demo/RichDemo.h"
#include "store/ReadLog.h"
#include "store/TextFile.h"
#include "ui/WindowModel.h"
#include "ui/kit/Controls.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const ks::Date kToday{2026, 12, 14};

struct Database {
    Database() {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-database-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        dir = tmpl;
        ks::demo::DemoSize size;
        size.clubs = 60;
        size.seasons = 30;
        size.countries = 200;
        size.years = 50;
        size.rounds = 500;
        ks::demo::MakeRichDemo(dir, kToday, nullptr, size);
        ::sleep(2);
    }
    ~Database() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path dir;
};

Database& Data() {
    static Database d;
    return d;
}

// A started window on the database.
struct Started {
    Started() : window(host, Data().dir) {
        window.Construct(1366, 768);
        window.Timer1Timer();
    }
    ks::bench::BenchHost host{kToday};
    ks::ui::WindowModel window;

    // Chooses item `index` of a list and runs its change handler, as a
    // click in the list does.
    void Choose(const std::string& name, int index) {
        auto* list = window.controls.FindAs<ks::ui::ItemList>(name);
        list->SetIndex(index);
        window.Invoke(list->OnChange ? list->OnChange : list->OnClick);
    }
    void Click(const std::string& name) { window.Invoke(window.controls.Find(name)->OnClick); }
};

// Runs `op` once to learn the files it reads, then each iteration times
// `op` and the bare read of those files.
void BesideRawRead(benchmark::State& state, const std::function<void()>& op) {
    std::vector<fs::path> files;
    ks::SetReadLog(&files);
    op();
    ks::SetReadLog(nullptr);
    double opSeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        for (const fs::path& f : files) benchmark::DoNotOptimize(ks::ReadWholeFile(f));
        const auto t2 = Clock::now();
        const double o = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += o;
        readSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(o);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["read_ms"] = readSeconds / n * 1e3;
    state.counters["ratio"] = readSeconds > 0 ? opSeconds / readSeconds : 0;
}

void BM_StartUpToReady(benchmark::State& state) {
    BesideRawRead(state, [] { Started s; });
}
BENCHMARK(BM_StartUpToReady)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StatusRun(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.window.SheetCommand(ks::Cmd::StatusRun, 0); });
}
BENCHMARK(BM_StatusRun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StandingsComputation(benchmark::State& state) {
    Started s;
    s.Click("m4_2");
    BesideRawRead(state, [&] { s.Click("btn_ResultMake"); });
}
BENCHMARK(BM_StandingsComputation)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StandingsView(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_ResultJ1", 2); });
}
BENCHMARK(BM_StandingsView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClubView(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_TeamJ1", 1); });
}
BENCHMARK(BM_ClubView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ArchivedSeason(benchmark::State& state) {
    Started s;
    s.Choose("cb_TeamJ1", 1);
    BesideRawRead(state, [&] { s.Choose("cb_TeamJ1R", 10); });
}
BENCHMARK(BM_ArchivedSeason)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeadToHead(benchmark::State& state) {
    Started s;
    s.Choose("cb_TeamJ1", 1);
    BesideRawRead(state, [&] { s.Choose("cb_TeamJ1_2", 2); });
}
BENCHMARK(BM_HeadToHead)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClubAllTimeRecord(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_02", 1); });
}
BENCHMARK(BM_ClubAllTimeRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_J1WinRateRanking(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_07", 1); });
}
BENCHMARK(BM_J1WinRateRanking)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LeagueRecordsRecompute(benchmark::State& state) {
    Started s;
    s.window.FormKeyDown("F1");
    BesideRawRead(state, [&] { s.Click("btn_Read6"); });
}
BENCHMARK(BM_LeagueRecordsRecompute)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PoolClubHistory(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_13", 2); });
}
BENCHMARK(BM_PoolClubHistory)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TotoHundredRoundSummary(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_03", 1); });
}
BENCHMARK(BM_TotoHundredRoundSummary)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SavedTotoRound(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_03", 2); });
}
BENCHMARK(BM_SavedTotoRound)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PoolAllClubsTable(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] { s.Choose("cb_Info_13", 1); });
}
BENCHMARK(BM_PoolAllClubsTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MiniAndGoal3ClubHistory(benchmark::State& state) {
    Started s;
    BesideRawRead(state, [&] {
        s.Choose("cb_Info_14", 2);
        s.Choose("cb_Info_15", 2);
    });
}
BENCHMARK(BM_MiniAndGoal3ClubHistory)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NationalCountryView(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] { s.Choose("cb_TeamW1", 1); });
}
BENCHMARK(BM_NationalCountryView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NationalAllTimeRecord(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] { s.Choose("cb_Info_08", 1); });
}
BENCHMARK(BM_NationalAllTimeRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorldCupPointsRankingView(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] { s.Choose("cb_Info_10", 1); });
}
BENCHMARK(BM_WorldCupPointsRankingView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorldCupBigScoresAndCleanSheets(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] {
        s.Choose("cb_Info_10", 4);
        s.Choose("cb_Info_10", 5);
    });
}
BENCHMARK(BM_WorldCupBigScoresAndCleanSheets)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FriendlyWinRateRankingView(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] { s.Choose("cb_Info_09", 1); });
}
BENCHMARK(BM_FriendlyWinRateRankingView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NationalVersusAll(benchmark::State& state) {
    Started s;
    s.Choose("rg_TeamSec", 1);
    BesideRawRead(state, [&] { s.Choose("cb_Info_11", 1); });
}
BENCHMARK(BM_NationalVersusAll)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

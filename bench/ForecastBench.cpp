// One forecast run of the 13 toto lines on the window model, over the demo
// database with a rating file of 40 clubs: the rating file read, 13 rows
// totalled, decided and marked.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchHost.h"
#include "core/Cp932.h"
#include "demo/DemoData.h"
#include "ui/WindowModel.h"
#include "ui/forecast/ClassicRun.h"
#include "ui/forecast/TotoSheet.h"

namespace {

namespace fs = std::filesystem;

void BM_TotoForecastOf13Lines(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "kicksight-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const fs::path root(tmpl);
    ks::demo::MakeDemoTree(root, {2010, 8, 14}, nullptr);
    {
        std::ofstream rank(root / "Data/Data_Team/Rank/Rank.txt", std::ios::binary);
        rank << ks::Sj("クラブ,格付け") << "\r\n";
        for (int i = 0; i < 34; ++i) rank << "club" << i << "," << i % 7 << "\r\n";
        for (const char* c : {"鹿島,5", "浦和,4", "川崎F,6", "G大阪,5", "C大阪,3", "広島,2"})
            rank << ks::Sj(c) << "\r\n";
    }
    ks::bench::BenchHost host(ks::Date{2010, 8, 14});
    ks::ui::WindowModel w(host, root);
    w.Construct(1366, 768);
    w.Timer1Timer();
    // Every line a match of two clubs, some with a temperature and a tick.
    auto& lines = w.totoSheet->lines;
    for (int i = 0; i < 13; ++i) {
        auto& l = *lines[i];
        l.home.SetIndex(1 + i % 6);
        l.away.SetIndex(1 + (i + 1 + i / 6) % 6);
        if (i % 2) l.temp.SetText(std::to_string(20 + i));
        if (i % 3 == 0) l.boxes[i % 3]->SetChecked(true);
    }
    for (auto _ : state) w.classicRun->Forecast(true);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_TotoForecastOf13Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

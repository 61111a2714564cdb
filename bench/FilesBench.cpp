// Filling the data sheet from a full view buffer, and the atomic write of
// a club file of realistic size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "store/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Match lines like a club's files hold, repeated to `bytes` bytes.
std::string MatchLines(size_t bytes) {
    const std::string line = ks::Sj("2010,04,17,鹿島,2,1,○,J1,万博,18,") + "\r\n";
    std::string buf = ks::Sj(" ,日付, ,対戦,得点,失点,勝敗,カテゴリ,競技場,気温,") + "\r\n";
    while (buf.size() + line.size() <= bytes) buf += line;
    return buf;
}

void BM_FillSheetFromBuffer80k(benchmark::State& state) {
    const std::string buf = MatchLines(80000);
    ks::DataSheet sheet;
    size_t read = 0;
    for (auto _ : state) {
        sheet.ClearCells();
        read = ks::FillSheetFromBuffer(sheet, buf);
        benchmark::DoNotOptimize(read);
    }
    // The sheet holds 102 lines; the rest of the buffer stays unread.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(read));
}
BENCHMARK(BM_FillSheetFromBuffer80k);

void BM_WriteFileAtomic5k(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "kicksight-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const fs::path file = fs::path(tmpl) / ks::ToUtf8(ks::Sj("鹿島.txt"));
    const std::string data = MatchLines(5000);
    for (auto _ : state) {
        if (!ks::WriteFileAtomic(file, data)) state.SkipWithError("write failed");
    }
    fs::remove_all(tmpl);
}
BENCHMARK(BM_WriteFileAtomic5k)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

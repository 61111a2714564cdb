// The hundred-round summary of a toto folder of 500 saved rounds, beside
// the raw read of the hundred files it reads, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/Convert.h"
#include "core/Cp932.h"
#include "core/DataSheet.h"
#include "records/ForecastFile.h"
#include "records/HitStats.h"
#include "store/DataRoot.h"
#include "store/TextFile.h"

namespace {

using ks::Pool;

namespace fs = std::filesystem;

// A data root with `rounds` saved toto rounds of a 20-club league: random
// clubs, picks and marks, J1 and J2 lines.
class PoolFolder {
  public:
    explicit PoolFolder(int rounds) {
        std::string tmpl = (fs::temp_directory_path() / "kicksight-pool-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        const fs::path folder = root_ / "Data/Data_Toto";
        fs::create_directories(folder);
        std::mt19937 rng(7);
        for (int n = 1; n <= rounds; ++n) {
            ks::records::PoolRound r;
            r.round = ks::IntToStr(n);
            for (int i = 0; i < 13; ++i) {
                ks::records::PickLine l;
                l.category = i < 9 ? "J1" : "J2";
                l.home = ks::Sj("クラブ") + ks::IntToStr(static_cast<int>(rng() % 20));
                l.away = ks::Sj("クラブ") + ks::IntToStr(static_cast<int>(rng() % 20));
                l.picks = {rng() % 2 == 0, rng() % 3 == 0, rng() % 2 == 1};
                l.score = "1-0";
                l.mark = ks::Sj(rng() % 2 ? "○" : "×");
                r.lines.push_back(l);
            }
            r.summaries = {{"7/13", "53%"}};
            ks::WriteFileAtomic(folder / ks::ToUtf8(ks::records::RoundName(Pool::Toto, n) + ".txt"),
                                ks::records::FormatRound(r));
        }
    }
    ~PoolFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& Root() const { return root_; }

  private:
    fs::path root_;
};

const PoolFolder& Folder() {
    static PoolFolder folder(500);
    return folder;
}

void BM_TotoHundredRoundSummary(benchmark::State& state) {
    const ks::DataRoot root(Folder().Root());
    ks::DataSheet sheet;
    for (auto _ : state) {
        sheet.ClearCells();
        ks::records::HundredRounds sum =
            ks::records::SummarizeRounds(root, Pool::Toto, 5000, 0, sheet);
        benchmark::DoNotOptimize(sum.rate);
    }
}
BENCHMARK(BM_TotoHundredRoundSummary)->Unit(benchmark::kMillisecond);

// What the summary cannot do without: the hundred newest files read whole.
void BM_TotoHundredRoundRawRead(benchmark::State& state) {
    const fs::path folder = Folder().Root() / "Data/Data_Toto";
    for (auto _ : state) {
        size_t bytes = 0;
        for (int n = 500; n > 400; --n)
            bytes += ks::ReadWholeFile(folder /
                                       ks::ToUtf8(ks::records::RoundName(Pool::Toto, n) + ".txt"))
                         .value_or(std::string())
                         .size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_TotoHundredRoundRawRead)->Unit(benchmark::kMillisecond);

}  // namespace

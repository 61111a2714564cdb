#pragma once
// An operation that writes, timed beside what no crash-safe version of it
// can avoid: the bare read of the files it touches, and that read with the
// atomic writes it must make. The operation's time is the benchmark's; the
// two others go into counters with the ratios, from the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace ks::bench {

class WriterBaselines {
  public:
    // One iteration inside the benchmark loop (the loop's timing running):
    // `op` timed, then `read` and `readWrite` with the timing paused.
    template <typename Op, typename Read, typename ReadWrite>
    void Iteration(benchmark::State& state, Op&& op, Read&& read, ReadWrite&& readWrite) {
        op_ += Time(op);
        state.PauseTiming();
        read_ += Time(read);
        readWrite_ += Time(readWrite);
        state.ResumeTiming();
    }
    void Report(benchmark::State& state, size_t files) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["files"] = static_cast<double>(files);
        state.counters["read_ms"] = read_ / n * 1e3;
        state.counters["ratio"] = read_ > 0 ? op_ / read_ : 0;
        state.counters["read_write_ms"] = readWrite_ / n * 1e3;
        state.counters["ratio_rw"] = readWrite_ > 0 ? op_ / readWrite_ : 0;
    }

  private:
    template <typename F>
    static double Time(F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double op_ = 0, read_ = 0, readWrite_ = 0;
};

}  // namespace ks::bench

#pragma once
// Progress during long work: the work reports every line it reads, many
// thousands a second, while a repaint of the window costs far more than a
// line. The pacer passes a report on (blink the busy caption and repaint)
// only when the last one is at least an interval old.
#include <chrono>
#include <functional>
#include <utility>

namespace ks::ui {

class RepaintPacer {
  public:
    using Clock = std::chrono::steady_clock;
    // The clock only paces the repaints; no result depends on it.
    using Now = std::function<Clock::time_point()>;

    explicit RepaintPacer(std::function<void()> blink,
                          Clock::duration interval = std::chrono::milliseconds(50),
                          Now now = &Clock::now)
        : blink_(std::move(blink)), interval_(interval), now_(std::move(now)), last_(now_()) {}

    void Step() {
        const Clock::time_point t = now_();
        if (t - last_ < interval_) return;
        last_ = t;
        blink_();
    }

  private:
    std::function<void()> blink_;
    Clock::duration interval_;
    Now now_;
    Clock::time_point last_;
};

}  // namespace ks::ui

#pragma once
// Runs the steps of a long piece of work so that one failing step does not
// stop the others: each step's error is caught, the first one is kept, and
// once every step has run it is raised again, so that the person sees it
// once (the event loop shows it) and everything that could be done is done.
#include <exception>
#include <utility>

namespace ks {

class FirstError {
  public:
    template <typename Step>
    void Run(Step&& step) {
        try {
            std::forward<Step>(step)();
        } catch (...) {
            if (!first_) first_ = std::current_exception();
        }
    }
    bool Failed() const { return static_cast<bool>(first_); }
    // Raises the first error caught, if any.
    void Rethrow() const {
        if (first_) std::rethrow_exception(first_);
    }

  private:
    std::exception_ptr first_;
};

}  // namespace ks

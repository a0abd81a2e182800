#pragma once
// Tearing down several things where each may fail: every step runs, the first failure is
// kept and raised once all have run, so that one failing Terminate does not leave the
// other controls, windows and timers behind.

#include <exception>
#include <utility>

namespace plat {

class FirstError {
  public:
    template <class F> void Run(F&& step) {
        try {
            std::forward<F>(step)();
        } catch (...) {
            if (!first_) first_ = std::current_exception();
        }
    }
    void Rethrow() const {
        if (first_) std::rethrow_exception(first_);
    }

  private:
    std::exception_ptr first_;
};

} // namespace plat

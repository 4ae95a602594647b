#pragma once

#include <atomic>

namespace liba {

/// A manual-reset event: once set, it lets every waiter through until it is reset.
class Event {
public:
    void set() {
        if (!(state_.fetch_or(signalled) & signalled)) state_.notify_all();
    }

    void reset() {
        unsigned state = state_ | signalled;
        state_.compare_exchange_strong(state, state + 1);
    }

    void wait() const {
        if (const unsigned state = state_; !(state & signalled)) state_.wait(state);
    }

private:
    static constexpr unsigned signalled = 1;

    /// Counts the sets and resets, so that a waiter sees a set even when it has been undone since.
    std::atomic<unsigned> state_ = 0;
};

} // namespace liba

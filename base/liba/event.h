#pragma once

#include <atomic>

namespace liba {

/// A manual-reset event: once set, it lets every waiter through until it is reset.
class Event {
public:
    void set() {
        signalled_ = true;
        signalled_.notify_all();
    }

    void reset() { signalled_ = false; }
    void wait() const { signalled_.wait(false); }

private:
    std::atomic<bool> signalled_ = false;
};

} // namespace liba

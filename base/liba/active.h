#pragma once

#include "base/liba/nocopy.h"

#include <atomic>

namespace liba {

/// An object with one request at a time, which any thread may complete and whose run() is then
/// called from the main thread's message loop. Each request takes exactly one notify(), and all
/// but notify() is for the main thread. Breaking either rule is fatal.
class CActive : Nocopy {
public:
    /// The object must not be active.
    virtual ~CActive();

    bool is_active() const { return active_; }

    /// Starts a request.
    void set_active();
    /// Completes the request.
    void notify();
    /// Withdraws the request, if there is one, and waits for its completion without running it.
    /// Other objects that complete meanwhile are run before this returns.
    void cancel();

protected:
    /// The object is idle again by now, and may start another request.
    virtual void run() = 0;
    /// Must see to it that the request gets its notify(), unless it has had it.
    virtual void DoCancel() = 0;

private:
    friend class CActiveScheduler;

    std::atomic<bool> active_ = false;
};

} // namespace liba

#pragma once

#include "base/liba/nocopy.h"
#include "platform/windows/thread.h"

#include <atomic>
#include <thread>

namespace liba {

/// An object with a thread of its own. The destructor does not wait for the thread: a derived
/// class requests the stop and joins before its members go.
class Thread : Nocopy {
public:
    static constexpr int below_normal = -1;
    static constexpr int above_normal = 1;

    virtual ~Thread();

    /// Starts run() on a new thread, which can be posted to as soon as this returns.
    /// False while an earlier run has not ended, and when the system has no thread to give.
    bool start();

    /// Waits for run() to return. Does nothing when there is no thread.
    void join();

    /// From -2, the lowest, to 2, the highest. False when the system refuses.
    bool set_priority(int level);

    /// Only raises a flag, which run() is expected to poll.
    void request_stop() { stop_requested_ = true; }
    bool is_stop_requested() const { return stop_requested_; }

    /// The address of the thread's message queue.
    platform::ThreadId id() const { return id_; }

protected:
    virtual void run() = 0;

private:
    void thread_proc();

    std::thread thread_;
    std::atomic<platform::ThreadId> id_{};
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_requested_ = false;
};

} // namespace liba

#pragma once

#include <functional>
#include <thread>

namespace platform {

/// Turns SIGHUP, SIGINT and SIGTERM into a call on a thread of its own, which, unlike a signal
/// handler, may take locks. One at a time.
class SignalWatcher {
public:
    explicit SignalWatcher(std::function<void()> on_signal);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

private:
    std::jthread thread_;
};

} // namespace platform

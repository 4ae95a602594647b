#pragma once

#include "platform/host/host.h"
#include "platform/windows/internal/window_identity.h"
#include "platform/windows/messages.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// How other threads reach the window thread. It outlasts every device, so that any thread may
/// use it at any time.
class Switchboard {
public:
    static Switchboard& instance();

    // For any thread.
    Host* host() const;
    HWND foreground() const;
    std::vector<WindowIdentity> windows() const;
    bool post(const MSG& message);

    /// Has the window thread run a task from its message loop, and waits for the end. False when
    /// the task was never begun: there is no device, or patience ran out first.
    bool delegate(const std::function<void()>& task, Milliseconds patience);

    // For the window thread.
    void connect(Host& host);
    void disconnect();
    void add_window(const WindowIdentity& window);
    void remove_window(HWND window);
    void set_foreground(HWND window);
    /// False when no task was waiting.
    bool run_delegated_task();

private:
    struct Errand {
        enum class Stage { waiting, running, done };

        const std::function<void()>& task;
        Stage stage = Stage::waiting;
    };

    mutable std::mutex mutex_;
    std::condition_variable errand_moved_;
    Host* host_ = nullptr;
    ThreadId window_thread_{};
    std::vector<WindowIdentity> windows_;
    HWND foreground_{};
    std::deque<Errand*> errands_;
};

} // namespace platform

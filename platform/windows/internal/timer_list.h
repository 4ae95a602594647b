#pragma once

#include "platform/host/host.h"
#include "platform/windows/messages.h"

#include <optional>
#include <vector>

namespace platform {

/// The window timers. A tick is never queued: it is made at the moment it is taken.
class TimerList {
public:
    explicit TimerList(const Host& clock) : clock_(clock) {}

    void set(HWND window, WPARAM id, Milliseconds interval);
    bool remove(HWND window, WPARAM id);
    void remove_all(HWND window);

    /// Nothing when no timer runs.
    std::optional<Milliseconds> time_to_next() const;
    /// The WM_TIMER that has been due for longest.
    std::optional<MSG> take_due();

private:
    struct Timer {
        HWND window;
        WPARAM id;
        Milliseconds interval;
        Milliseconds due;
    };

    const Host& clock_;
    std::vector<Timer> timers_;
};

} // namespace platform

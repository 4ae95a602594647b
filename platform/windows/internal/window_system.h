#pragma once

#include "platform/windows/internal/host_clock.h"
#include "platform/windows/internal/message_pump.h"
#include "platform/windows/internal/other_instances.h"
#include "platform/windows/internal/shell.h"
#include "platform/windows/internal/timer_list.h"
#include "platform/windows/internal/window_list.h"

namespace platform {

/// What the calls of this folder work on. The Device owns it, and the thread that makes it is the
/// window thread.
struct WindowSystem {
    explicit WindowSystem(Host& runs_on);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    /// Null without a device and off the window thread, which is what keeps other threads out.
    static WindowSystem* current();

    Host& host;
    /// The shell puts itself here before any window is made.
    Shell* shell = nullptr;

    HostClock clock{host};
    WindowList windows;
    TimerList timers{host};
    MessagePump pump{*this};
    OtherInstances other_instances;
};

} // namespace platform

#pragma once

#include "platform/device_settings.h"
#include "platform/shell/bar_list.h"
#include "platform/shell/compositor.h"
#include "platform/shell/input_router.h"
#include "platform/shell/menu_table.h"
#include "platform/shell/overlay.h"
#include "platform/shell/theme.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/other_instances.h"
#include "platform/windows/tick_count.h"
#include "platform/windows/timer_list.h"
#include "platform/windows/window_list.h"

#include <atomic>

namespace platform {

/// Everything that a running device holds. For the device layer's own use.
struct DeviceState {
    DeviceState(const DeviceSettings& settings, Host& runs_on);
    ~DeviceState();
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;

    /// Null without a device and off the window thread, which is what keeps other threads out.
    static DeviceState* current();
    static inline std::atomic<int> boots = 0;

    void rotate();
    /// Posts WM_WININICHANGE to every top-level window.
    void announce(WPARAM setting);

    const DeviceKind kind;
    Host& host;
    HostClock clock{host};

    WindowList windows;
    TimerList timers{host};
    MessagePump pump{*this};
    OtherInstances other_instances;

    Theme theme;
    MenuTable menus;
    BarList bars{*this};
    /// The open pop-up menus and message boxes. The last takes the input.
    std::vector<Overlay*> overlays;
    bool input_panel_up = false;
    std::optional<POINT> held_point;
    InputRouter input{*this};
    Compositor compositor{*this};
};

} // namespace platform

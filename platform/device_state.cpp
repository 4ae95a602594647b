/*
 * Sets up, rotates and ends the state of the running device, and passes the theme's size and
 * resolution on to the graphics layer whenever the theme changes. The constructor publishes the
 * object through a thread-local pointer, so current() finds it only on the constructing thread.
 */
#include "platform/device_state.h"

#include "platform/graphics/device_context.h"
#include "platform/windows/system_info.h"

#include <algorithm>

namespace platform {
namespace {

thread_local DeviceState* running = nullptr;

} // namespace

DeviceState::DeviceState(const DeviceSettings& settings, Host& runs_on)
    : kind(settings.kind), host(runs_on), theme(settings) {
    ++boots;
    running = this;
    set_screen_metrics(theme.screen(), theme.dots_per_inch());
    Switchboard::instance().connect(host);
}

DeviceState::~DeviceState() {
    Switchboard::instance().disconnect();
    running = nullptr;
}

DeviceState* DeviceState::current() {
    return running;
}

void DeviceState::rotate() {
    // A 240x320 screen is rebuilt as 320x240. The metrics, window rectangles and overlays that
    // follow depend on the new theme, so this comes first.
    theme = Theme({kind, {theme.screen().cy, theme.screen().cx}});
    set_screen_metrics(theme.screen(), theme.dots_per_inch());

    for (Window& window : windows.all())
        window.invalid = window.client_rect();
    for (Overlay* overlay : overlays)
        overlay->on_rotated();
    announce(SETTINGCHANGE_RESET);
}

void DeviceState::announce(WPARAM setting) {
    // Owners first, since a dialog places itself over its owner.
    const auto handles = windows.handles(&Window::top_level);
    // Walks from the back, which reaches owners first only while the list keeps them behind the
    // windows they own.
    std::for_each(handles.rbegin(), handles.rend(),
                  [&](HWND window) { PostMessageW(window, WM_WININICHANGE, setting); });
}

} // namespace platform

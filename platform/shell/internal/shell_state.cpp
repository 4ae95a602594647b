/*
 * Builds the shell from a device's settings and window system, and lets code on the building
 * thread reach it through a thread-local pointer. A rotation replaces the theme, then refreshes
 * what depended on the old one: the screen metrics, the windows, the overlays and, by a posted
 * message, the programs.
 */
#include "platform/shell/internal/shell_state.h"

#include "platform/graphics/device_context.h"
#include "platform/shell/system_info.h"

#include <algorithm>

namespace platform {
namespace {

thread_local ShellState* running = nullptr;

} // namespace

ShellState::ShellState(const DeviceSettings& settings, WindowSystem& system)
    : kind(settings.kind), host(system.host), windows(system.windows), pump(system.pump),
      theme(settings) {
    ++boots;
    running = this;
    set_screen_metrics(theme.screen(), theme.dots_per_inch());
    system.shell = this;
}

ShellState::~ShellState() {
    running = nullptr;
}

ShellState* ShellState::current() {
    return running;
}

void ShellState::rotate() {
    // Swapping the sides turns 240 by 320 into 320 by 240. It comes first because the metrics
    // below are read from the new theme.
    theme = Theme({kind, {theme.screen().cy, theme.screen().cx}});
    set_screen_metrics(theme.screen(), theme.dots_per_inch());

    for (Window& window : windows.all())
        window.invalid = window.client_rect();
    for (Overlay* overlay : overlays)
        overlay->on_rotated();
    announce(SETTINGCHANGE_RESET);
}

void ShellState::announce(WPARAM setting) {
    // Owners first, since a dialog places itself over its owner.
    const auto handles = windows.handles(&Window::top_level);
    std::for_each(handles.rbegin(), handles.rend(),
                  [&](HWND window) { PostMessageW(window, WM_WININICHANGE, setting); });
}

} // namespace platform

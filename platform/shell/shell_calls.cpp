/*
 * Implements the shell calls for the OK button, the input panel, tap-and-hold and the Back key.
 * The button and panel calls answer false on a Smartphone. Tap-and-hold watches the waiting input
 * in two stages without consuming it, and publishes the held point during the second stage for the
 * shell's view.
 */
#include "platform/shell/shell_calls.h"

#include "platform/shell/internal/shell_state.h"
#include "platform/shell/system_info.h"
#include "platform/windows/input.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr Milliseconds hold_time{600};
/// An ordinary tap is over by then, and never shows the ring.
constexpr Milliseconds time_until_ring{200};

ShellState* pocket_pc() {
    ShellState* shell = ShellState::current();
    return shell && shell->kind != DeviceKind::smartphone ? shell : nullptr;
}

// Anything but a move within the tolerance ends the hold. With a tolerance of 5, a shift of 5
// still holds and 6 does not.
bool ends_hold(const InputEvent& event, POINT origin, int tolerance) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return !pointer || pointer->action != PointerEvent::Action::move ||
           std::abs(pointer->point.x - origin.x) > tolerance ||
           std::abs(pointer->point.y - origin.y) > tolerance;
}

/// Only looks at the input, which the window gets afterwards as usual.
bool stays_held(ShellState& shell, POINT point, Milliseconds until) {
    const auto ends_it = [&](const InputEvent& event) {
        return ends_hold(event, point, shell.theme.scaled(5));
    };
    // Input is looked at before the clock, so a release that is already waiting ends the hold even
    // when the time is up. A wait that returns early just leads to another check.
    while (std::ranges::none_of(shell.pump.unrouted_input(), ends_it)) {
        const auto time_left = until - shell.host.now();
        if (time_left.count() <= 0) return true;
        shell.pump.listen(time_left);
    }
    return false;
}

} // namespace

bool SHDoneButton(HWND handle, DWORD state) {
    Window* window = find_window(handle);
    if (!window || !pocket_pc()) return false;
    window->has_ok_button = state == SHDB_SHOW;
    return true;
}

bool SHSipPreference(HWND window, SIPSTATE state) {
    ShellState* shell = pocket_pc();
    if (!shell || !find_window(window)) return false;
    const bool up = state == SIP_UP;
    // Announced only when the panel really changes. Asking for the state it already has still
    // succeeds.
    if (std::exchange(shell->input_panel_up, up) != up) shell->announce(SPI_SETSIPINFO);
    return true;
}

bool SHSipInfo(SipQuery, SIPINFO& info) {
    const ShellState* shell = pocket_pc();
    if (!shell) return false;

    // Assigning the whole record resets the flags, so they stay 0 while the panel is down.
    info = {.rcVisibleDesktop = shell->theme.between_bars()};
    if (shell->input_panel_up) {
        info.fdwFlags = SIPF_ON;
        info.rcVisibleDesktop.bottom = shell->theme.input_panel().top;
    }
    return true;
}

DWORD SHRecognizeGesture(const SHRGINFO& info) {
    ShellState* shell = ShellState::current();
    if (!find_window(info.hwndClient) || !shell->input.is_pen_down()) return 0;

    const POINT point = ClientToScreen(info.hwndClient, info.ptDown);
    const auto start = shell->host.now();
    if (!stays_held(*shell, point, start + time_until_ring)) return 0;

    shell->held_point = point;
    // Both stages count from the same start, so this one adds about 400 ms and not 600.
    const bool held = stays_held(*shell, point, start + hold_time);
    shell->held_point.reset();
    return held ? GN_CONTEXTMENU : 0;
}

void SHNavigateBack() {
    if (ShellState* shell = ShellState::current()) shell->host.set_in_front(false);
}

void SHSendBackToFocusWindow(UINT, WPARAM, LPARAM lparam) {
    // The low word carries the key's modifier flags, and the release flag among them picks between
    // key-up and key-down.
    PostMessageW(GetFocus(), LOWORD(lparam) & MOD_KEYUP ? WM_KEYUP : WM_KEYDOWN, VK_BACK);
}

} // namespace platform

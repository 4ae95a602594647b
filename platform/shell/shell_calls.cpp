#include "platform/shell/shell_calls.h"

#include "platform/device_state.h"
#include "platform/windows/input.h"
#include "platform/windows/system_info.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr Milliseconds hold_time{600};
/// An ordinary tap is over by then, and never shows the ring.
constexpr Milliseconds time_until_ring{200};

DeviceState* pocket_pc() {
    DeviceState* device = DeviceState::current();
    return device && device->kind != DeviceKind::smartphone ? device : nullptr;
}

bool ends_hold(const InputEvent& event, POINT origin, int tolerance) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return !pointer || pointer->action != PointerEvent::Action::move ||
           std::abs(pointer->point.x - origin.x) > tolerance ||
           std::abs(pointer->point.y - origin.y) > tolerance;
}

/// Only looks at the input, which the window gets afterwards as usual.
bool stays_held(DeviceState& device, POINT point, Milliseconds until) {
    const auto ends_it = [&](const InputEvent& event) {
        return ends_hold(event, point, device.theme.scaled(5));
    };
    while (std::ranges::none_of(device.pump.unrouted_input(), ends_it)) {
        const auto time_left = until - device.host.now();
        if (time_left.count() <= 0) return true;
        device.pump.listen(time_left);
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
    DeviceState* device = pocket_pc();
    if (!device || !find_window(window)) return false;
    const bool up = state == SIP_UP;
    if (std::exchange(device->input_panel_up, up) != up) device->announce(SPI_SETSIPINFO);
    return true;
}

bool SHSipInfo(SipQuery, SIPINFO& info) {
    const DeviceState* device = pocket_pc();
    if (!device) return false;

    info = {.rcVisibleDesktop = device->theme.between_bars()};
    if (device->input_panel_up) {
        info.fdwFlags = SIPF_ON;
        info.rcVisibleDesktop.bottom = device->theme.input_panel().top;
    }
    return true;
}

DWORD SHRecognizeGesture(const SHRGINFO& info) {
    DeviceState* device = DeviceState::current();
    if (!find_window(info.hwndClient) || !device->input.is_pen_down()) return 0;

    const POINT point = ClientToScreen(info.hwndClient, info.ptDown);
    const auto start = device->host.now();
    if (!stays_held(*device, point, start + time_until_ring)) return 0;

    device->held_point = point;
    const bool held = stays_held(*device, point, start + hold_time);
    device->held_point.reset();
    return held ? GN_CONTEXTMENU : 0;
}

void SHNavigateBack() {
    if (DeviceState* device = DeviceState::current()) device->host.set_in_front(false);
}

void SHSendBackToFocusWindow(UINT, WPARAM, LPARAM lparam) {
    PostMessageW(GetFocus(), LOWORD(lparam) & MOD_KEYUP ? WM_KEYUP : WM_KEYDOWN, VK_BACK);
}

} // namespace platform

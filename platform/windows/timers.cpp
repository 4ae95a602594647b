#include "platform/windows/timers.h"

#include "platform/device_state.h"

namespace platform {

bool SetTimer(HWND window, WPARAM id, UINT milliseconds) {
    if (!find_window(window)) return false;
    DeviceState::current()->timers.set(window, id, Milliseconds{milliseconds});
    return true;
}

bool KillTimer(HWND window, WPARAM id) {
    return find_window(window) && DeviceState::current()->timers.remove(window, id);
}

} // namespace platform

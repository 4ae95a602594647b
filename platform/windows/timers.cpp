/*
 * Sets and kills timers for live windows only; finding the window first also proves that
 * WindowSystem::current() is not null.
 */
#include "platform/windows/timers.h"

#include "platform/windows/internal/window_system.h"

namespace platform {

bool SetTimer(HWND window, WPARAM id, UINT milliseconds) {
    if (!find_window(window)) return false;
    WindowSystem::current()->timers.set(window, id, Milliseconds{milliseconds});
    return true;
}

bool KillTimer(HWND window, WPARAM id) {
    return find_window(window) && WindowSystem::current()->timers.remove(window, id);
}

} // namespace platform

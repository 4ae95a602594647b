#pragma once

#include "platform/windows/handles.h"

namespace platform {

/// The window gets WM_TIMER, with the id as wParam, until the timer is killed. Ticks that it was
/// too busy to take become one. Setting a running timer starts it anew.
bool SetTimer(HWND window, WPARAM id, UINT milliseconds);

/// Also drops a tick that is due.
bool KillTimer(HWND window, WPARAM id);

} // namespace platform

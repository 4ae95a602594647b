#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"
#include "platform/windows/handles.h"

namespace platform {

struct PAINTSTRUCT {
    HDC hdc{};
    RECT rcPaint; ///< What was invalid, in client coordinates.
};

/// Validates the window, and gives a context on its client area that is clipped to what was
/// invalid. What is drawn reaches the screen after EndPaint, which also releases the context.
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
void EndPaint(HWND window, const PAINTSTRUCT& paint);

/// Asks for a WM_PAINT later; it never paints at once and never erases.
bool InvalidateRect(HWND window, const RECT& area);
/// The same for all of the window.
bool InvalidateRect(HWND window);

/// Sends WM_PAINT now, if the window is visible and some of it is invalid.
void UpdateWindow(HWND window);

} // namespace platform

/*
 * Keeps one invalid rectangle for each window and turns it into a clipped drawing context on the
 * window's own pixels. InvalidateRect grows the rectangle, BeginPaint takes it, and EndPaint
 * reports the same area as damage to the screen.
 */
#include "platform/windows/painting.h"

#include "platform/graphics/device_context.h"
#include "platform/windows/internal/window_system.h"

namespace platform {

HDC BeginPaint(HWND handle, PAINTSTRUCT& paint) {
    paint = {};
    Window* window = find_window(handle);
    if (!window) return {};

    const Shell& shell = *WindowSystem::current()->shell;
    // The old context goes first, because the surface it draws on may be replaced just below.
    window->paint_context = {};
    if (window->pixels.size() != shell.screen())
        window->pixels = Surface(shell.screen(), shell.ground());

    paint.rcPaint = std::exchange(window->invalid, {});
    const POINT origin = top_left(window->rect);
    // Client coordinates become screen ones: with the window at (0, 26), an invalid (10, 10, 50,
    // 40) becomes (10, 36, 50, 66).
    const RECT visible = intersection(offset(paint.rcPaint, origin), window->pixels.bounds());
    window->paint_context = OwnedDC{create_surface_dc(window->pixels, origin, visible)};
    paint.hdc = window->paint_context.get();
    return paint.hdc;
}

void EndPaint(HWND handle, const PAINTSTRUCT& paint) {
    Window* window = find_window(handle);
    if (!window) return;
    window->paint_context = {};
    WindowSystem::current()->windows.add_damage(offset(paint.rcPaint, top_left(window->rect)));
}

bool InvalidateRect(HWND handle, const RECT& area) {
    Window* window = find_window(handle);
    if (!window) return false;
    window->invalid = bounding(window->invalid, intersection(area, window->client_rect()));
    return true;
}

bool InvalidateRect(HWND handle) {
    const Window* window = find_window(handle);
    return window && InvalidateRect(handle, window->client_rect());
}

void UpdateWindow(HWND handle) {
    const Window* window = find_window(handle);
    if (window && window->needs_paint()) SendMessageW(handle, WM_PAINT);
}

} // namespace platform

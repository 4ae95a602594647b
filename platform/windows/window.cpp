/*
 * Creates, shows, moves and destroys this process's windows, and looks up those of other processes
 * where a call allows it. Calls start by resolving the handle, which also establishes that a
 * device exists before windows() is used. Many of them send messages whose handlers can change or
 * destroy any window, so state is updated before a send and only handles are used after it.
 * DestroyWindow and CreateWindowExW both go through ShowWindow, which keeps activation, capture
 * and screen damage in step with visibility.
 */
#include "platform/windows/window.h"

#include "platform/text/unicode.h"
#include "platform/windows/internal/window_system.h"
#include "platform/windows/painting.h"

#include <algorithm>

namespace platform {
namespace {

/// Only once find_window() has shown that there is a device.
WindowList& windows() {
    return WindowSystem::current()->windows;
}

RECT rect_of(int x, int y, int width, int height) {
    // A negative size counts as zero: x 10, y 20, width -5 and height 30 give (10, 20, 10, 50).
    return offset({0, 0, std::max(width, 0), std::max(height, 0)}, {x, y});
}

const WindowIdentity* identify(HWND handle) {
    // This process's own windows are tried first, so other_instances only sees handles that are
    // not found here.
    if (const Window* window = find_window(handle)) return window;
    const WindowSystem* system = WindowSystem::current();
    return system ? system->other_instances.find(handle) : nullptr;
}

} // namespace

bool RegisterClassW(const WNDCLASSW& window_class) {
    WindowSystem* system = WindowSystem::current();
    return system && window_class.lpfnWndProc &&
           system->windows.add_class(window_class.lpszClassName,
                                     {window_class.style, window_class.lpfnWndProc});
}

HWND CreateWindowExW(std::u16string_view class_name, std::u16string_view title, DWORD style, int x,
                     int y, int width, int height, HWND owner) {
    WindowSystem* system = WindowSystem::current();
    const WindowClass* window_class = system ? system->windows.find_class(class_name) : nullptr;
    // An owner is optional, but one that is given has to be a live window of this process.
    if (!window_class || (owner != HWND{} && !find_window(owner))) return {};

    const HWND handle = WindowList::new_handle();
    Window& window = windows().add({handle, owner, std::u16string(class_name)}, *window_class);
    window.title = title;
    // A default x or width discards all four numbers, not just the one that was left out.
    window.rect = x == CW_USEDEFAULT || width == CW_USEDEFAULT ? system->shell->between_bars()
                                                               : rect_of(x, y, width, height);
    // Title and rectangle are set by now, since showing the window activates it and can run its
    // procedure. `window` is not touched afterwards.
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

bool DestroyWindow(HWND handle) {
    Window* window = find_window(handle);
    // The flag is set on the first call, so a handler that calls DestroyWindow again for the same
    // window gets false instead of starting over.
    if (!window || std::exchange(window->being_destroyed, true)) return false;

    // The loop runs over a list of handles, because each nested call removes windows. A handle
    // that has gone stale meanwhile merely fails its lookup.
    for (const HWND owned : windows().handles([&](const Window& w) { return w.parent == handle; }))
        DestroyWindow(owned);
    // Hiding comes before WM_DESTROY, so activation and capture have moved on while the handle
    // still resolves.
    ShowWindow(handle, SW_HIDE);
    SendMessageW(handle, WM_DESTROY);

    // Timers and the window itself go last, after the handlers have run, so a timer set during
    // WM_DESTROY is removed as well.
    WindowSystem::current()->timers.remove_all(handle);
    windows().remove(handle);
    return true;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(window);
    if (message == WM_PAINT) {
        // The empty begin and end pair takes the invalid area; otherwise the window would go on
        // needing a paint.
        PAINTSTRUCT paint;
        BeginPaint(window, paint);
        EndPaint(window, paint);
    }
    return 0;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam,
                        LPARAM lparam) {
    return procedure ? procedure(window, message, wparam, lparam) : 0;
}

WNDPROC GetWindowLongW(HWND handle, WindowLong) {
    const Window* window = find_window(handle);
    return window ? window->procedure : nullptr;
}

WNDPROC SetWindowLongW(HWND handle, WindowLong, WNDPROC procedure) {
    Window* window = find_window(handle);
    // A null procedure is refused and leaves the current one in place, since SendMessageW calls it
    // without a check.
    return window && procedure ? std::exchange(window->procedure, procedure) : nullptr;
}

void ShowWindow(HWND handle, int command) {
    Window* window = find_window(handle);
    const bool show = command != SW_HIDE;
    // Showing a visible window or hiding a hidden one does nothing, not even activation. A window
    // that is being destroyed can be hidden but not shown again.
    if (!window || window->visible == show || (show && window->being_destroyed)) return;

    window->visible = show;
    if (!window->top_level) return;
    // The area has to be composed again either way: to bring the window in, or to uncover what lay
    // behind it.
    windows().add_damage(window->rect);
    if (show) {
        InvalidateRect(handle);
        windows().activate(handle);
    } else {
        // Passing activation on can run handlers, so the capture is checked afterwards by handle
        // and not through `window`.
        windows().pass_activation_on(*window);
        if (windows().capture() == handle) windows().set_capture({});
    }
}

bool IsWindowVisible(HWND handle) {
    const Window* window = find_window(handle);
    return window && window->visible;
}

void EnableWindow(HWND handle, bool enable) {
    Window* window = find_window(handle);
    if (!window) return;
    window->enabled = enable;
    // A disabled window may not keep the pointer capture; enabling it again does not bring the
    // capture back.
    if (!enable && windows().capture() == handle) windows().set_capture({});
}

bool IsWindowEnabled(HWND handle) {
    const Window* window = find_window(handle);
    return window && window->enabled;
}

bool MoveWindow(HWND handle, int x, int y, int width, int height) {
    Window* window = find_window(handle);
    if (!window) return false;

    const RECT old_client = window->client_rect();
    // The place the window is leaving must be recorded before its rectangle is overwritten.
    if (window->is_on_screen()) windows().add_damage(window->rect);
    window->rect = rect_of(x, y, width, height);
    window->invalid = window->client_rect();

    const RECT client = window->client_rect();
    // The exchange stands first so that the flag is set on each call. Later, moving a 100 by 50
    // window without resizing it sends nothing, while a new width of 120 sends WM_SIZE with 120 in
    // the low half and 50 in the high half.
    if (!std::exchange(window->knows_its_size, true) || client != old_client)
        SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    return true;
}

RECT GetWindowRect(HWND handle) {
    const Window* window = find_window(handle);
    return window ? window->rect : RECT{};
}

RECT GetClientRect(HWND handle) {
    const Window* window = find_window(handle);
    return window ? window->client_rect() : RECT{};
}

POINT ClientToScreen(HWND handle, POINT point) {
    const RECT rect = GetWindowRect(handle);
    // The point travels as the top left corner of a rectangle: (5, 5) in a window at (10, 20)
    // gives (15, 25).
    return top_left(offset({point.x, point.y}, top_left(rect)));
}

bool SetWindowTextW(HWND handle, std::u16string_view title) {
    Window* window = find_window(handle);
    if (window) window->title = title;
    return window != nullptr;
}

bool SetForegroundWindow(HWND handle) {
    const Window* window = find_window(handle);
    if (!window || !window->is_on_screen()) return false;

    // Only a second start shows that the user wants the program in front of their other work.
    WindowSystem& system = *WindowSystem::current();
    if (system.other_instances.is_delivering()) system.host.set_in_front(true);
    windows().activate(handle);
    return true;
}

HWND GetForegroundWindow() {
    return Switchboard::instance().foreground();
}

void EnumWindows(const std::function<bool(HWND)>& visit) {
    WindowSystem* system = WindowSystem::current();
    // A visitor that answers false ends the whole enumeration here, so the other processes are not
    // even asked.
    if (!system || !std::ranges::all_of(windows().handles(&Window::top_level), visit)) return;
    for (const HWND window : system->other_instances.top_level_windows())
        if (!visit(window)) break;
}

bool is_other_process_hung() {
    const WindowSystem* system = WindowSystem::current();
    return system && system->other_instances.has_missed_answer();
}

std::u16string GetClassNameW(HWND handle) {
    const WindowIdentity* window = identify(handle);
    return window ? window->class_name : u"";
}

HWND GetParent(HWND handle) {
    const WindowIdentity* window = identify(handle);
    return window ? window->parent : HWND{};
}

HWND FindWindowW(std::u16string_view class_name, std::u16string_view title) {
    if (!WindowSystem::current()) return {};
    const auto found = windows().handles([&](const Window& window) {
        // The title must match exactly, while the class name matches in any case. Of several
        // matches, the first in the list's order is returned.
        return window.top_level && window.title == title &&
               to_lower(window.class_name) == to_lower(class_name);
    });
    return found.empty() ? HWND{} : found.front();
}

} // namespace platform

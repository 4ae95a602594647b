#pragma once

#include "platform/graphics/geometry.h"
#include "platform/windows/handles.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

// These calls are for the window thread. Without a device, or with a stale handle, they fail.
// Windows have no frame, so a window's client area is all of it.
namespace platform {

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

constexpr UINT CS_VREDRAW = 0x1;
constexpr UINT CS_HREDRAW = 0x2;
constexpr UINT CS_DBLCLKS = 0x8;

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HICON hIcon{}; ///< The shell shows the program's icon in its place.
    std::u16string_view lpszClassName;
};

/// False when there is a class of that name already.
bool RegisterClassW(const WNDCLASSW& window_class);

constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_POPUP = 0x80000000;

/// As x or as the width, puts the window over all of the screen between the bars.
constexpr int CW_USEDEFAULT = std::numeric_limits<int>::min();

/// A visible window takes activation and the keys at once.
HWND CreateWindowExW(std::u16string_view class_name, std::u16string_view title, DWORD style,
                     int x = CW_USEDEFAULT, int y = 0, int width = CW_USEDEFAULT, int height = 0,
                     HWND owner = {});

/// Destroys the windows it owns too, and drops its posted messages and its timers.
bool DestroyWindow(HWND window);

/// Destroys the window on WM_CLOSE and validates it on WM_PAINT.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

enum WindowLong { GWL_WNDPROC = -4 };

WNDPROC GetWindowLongW(HWND window, WindowLong index);
/// Answers the previous procedure.
WNDPROC SetWindowLongW(HWND window, WindowLong index, WNDPROC procedure);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

/// Hiding the active window hands activation back to its owner, even a disabled one.
void ShowWindow(HWND window, int command);
bool IsWindowVisible(HWND window);

void EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);

/// Sends WM_SIZE at once when the size changes, and always the first time. It always repaints.
bool MoveWindow(HWND window, int x, int y, int width, int height);
RECT GetWindowRect(HWND window);
RECT GetClientRect(HWND window);
POINT ClientToScreen(HWND window, POINT point);

bool SetWindowTextW(HWND window, std::u16string_view title);

bool SetForegroundWindow(HWND window);
/// For any thread.
HWND GetForegroundWindow();

/// Visits this process's top-level windows from front to back, then those of the other processes
/// on the device, until the visitor answers false. A process shows its windows to the others once
/// it has looked at theirs.
void EnumWindows(const std::function<bool(HWND)>& visit);

/// Whether another process has ever been given up on, here or in SendMessageW, because it did not
/// answer within a few seconds.
bool is_other_process_hung();

/// These two also answer for a window of another process. A pop-up's parent is its owner.
std::u16string GetClassNameW(HWND window);
HWND GetParent(HWND window);

HWND FindWindowW(std::u16string_view class_name, std::u16string_view title);

} // namespace platform

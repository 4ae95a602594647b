#pragma once

#include "platform/windows/handles.h"
#include "platform/windows/thread.h"

// Every thread has a message queue. Windows belong to the thread that booted the device, the
// window thread, whose queue hands out posted messages first, then the user's input, then one
// WM_PAINT for each invalid window, then due timers.
namespace platform {

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_HOTKEY = 0x0312;
constexpr UINT WM_USER = 0x0400;

// The wParam of WM_SIZE and of WM_ACTIVATE.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

/// The command of the title bar's OK button, and the answer of a message box.
constexpr int IDOK = 1;

constexpr std::uint16_t LOWORD(std::uintptr_t parameter) {
    return static_cast<std::uint16_t>(parameter);
}

constexpr std::uint16_t HIWORD(std::uintptr_t parameter) {
    return static_cast<std::uint16_t>(parameter >> 16);
}

constexpr LPARAM MAKELPARAM(int low, int high) {
    return LPARAM{LOWORD(high)} << 16 | LOWORD(low);
}

struct MSG {
    HWND hwnd{}; ///< None for a message to the thread itself.
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    char16_t character = 0; ///< What a pressed key types, for TranslateMessage.
};

/// What the lParam of WM_COPYDATA points to.
struct COPYDATASTRUCT {
    std::uintptr_t dwData = 0;
    DWORD cbData = 0;
    const void* lpData = nullptr;
};

/// Waits for the calling thread's next message; false when that is WM_QUIT. Given a window or a
/// range of messages, it looks at posted messages only and leaves all others queued.
bool GetMessageW(MSG& message, HWND window = {}, UINT first = 0, UINT last = 0);

constexpr UINT PM_REMOVE = 1;

/// As GetMessageW, but false at once when there is no message. One that is found is removed.
bool PeekMessageW(MSG& message, HWND window = {}, UINT first = 0, UINT last = 0,
                  UINT flags = PM_REMOVE);

/// Posts WM_CHAR for a key press that types a character.
bool TranslateMessage(const MSG& message);
LRESULT DispatchMessageW(const MSG& message);

/// For any thread. False when the receiver is gone.
bool PostMessageW(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
bool PostThreadMessageW(ThreadId thread, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

/// Calls the window's procedure. A window of another process takes WM_COPYDATA only, and the
/// call waits a few seconds for it to be handled.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

} // namespace platform

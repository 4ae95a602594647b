#pragma once

#include "platform/graphics/geometry.h"
#include "platform/windows/handles.h"

#include <string>

namespace platform {

// Virtual keys. Those of letters and digits are their capital ASCII codes.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_APPS = 93;
constexpr int VK_TSOFT1 = 112;
constexpr int VK_TSOFT2 = 113;
constexpr int VK_TBACK = VK_ESCAPE;

/// Set in the low word of WM_HOTKEY's lParam on a release. The high word is the key.
constexpr UINT MOD_KEYUP = 0x1000;

/// Negative, with the high bit set, while the key is down.
std::int16_t GetKeyState(int key);

/// The window that gets the keys, which is always the active one.
HWND GetFocus();

/// A window that loses the capture, however that happens, gets WM_CAPTURECHANGED afterwards.
void SetCapture(HWND window);
void ReleaseCapture();

/// Tells the device that a window now shows other things in the same places. A click that was
/// aimed at the old ones comes to nothing: one under way, and the second half of a double click.
void note_scene_change();

/// The point, in client coordinates, in the lParam of a pointer message.
constexpr POINT MAKEPOINTS(LPARAM parameter) {
    return {static_cast<std::int16_t>(parameter), static_cast<std::int16_t>(parameter >> 16)};
}

enum class HIMC : std::uintptr_t {};

/// Set in the lParam of WM_IME_COMPOSITION when the input method has finished a text.
constexpr LPARAM GCS_RESULTSTR = 0x800;

HIMC ImmGetContext(HWND window);
std::u16string ImmGetCompositionStringW(HIMC context, LPARAM which);
bool ImmReleaseContext(HWND window, HIMC context);

} // namespace platform

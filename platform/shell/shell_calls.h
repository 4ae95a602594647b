#pragma once

#include "platform/graphics/geometry.h"
#include "platform/windows/handles.h"

namespace platform {

constexpr DWORD SHDB_SHOW = 1;
constexpr DWORD SHDB_HIDE = 2;

/// The OK button of a Pocket PC's title bar. It posts WM_COMMAND with IDOK to its window.
bool SHDoneButton(HWND window, DWORD state);

enum SIPSTATE { SIP_UP, SIP_DOWN };

/// Raises or lowers a Pocket PC's input panel. Every top-level window then gets WM_WININICHANGE.
bool SHSipPreference(HWND window, SIPSTATE state);

enum SipQuery { SPI_GETSIPINFO = 225 };
constexpr DWORD SIPF_ON = 1;

struct SIPINFO {
    DWORD fdwFlags = 0;
    RECT rcVisibleDesktop; ///< What the bars and the input panel leave of the screen.
};

/// False on a Smartphone.
bool SHSipInfo(SipQuery query, SIPINFO& info);

constexpr DWORD SHRG_RETURNCMD = 1;
constexpr DWORD GN_CONTEXTMENU = 1000;

struct SHRGINFO {
    HWND hwndClient{};
    POINT ptDown; ///< In client coordinates.
    DWORD dwFlags = SHRG_RETURNCMD;
};

/// For the handler of WM_LBUTTONDOWN. Answers GN_CONTEXTMENU once the stylus has been held still
/// for long enough, and 0 as soon as it lifts or moves away. No message is dispatched meanwhile.
DWORD SHRecognizeGesture(const SHRGINFO& info);

/// Takes the user back to what was in front before the program: its desktop window is minimised.
void SHNavigateBack();

/// Hands the WM_HOTKEY of the Back key to the focused window as the backspace key.
void SHSendBackToFocusWindow(UINT message, WPARAM wparam, LPARAM lparam);

} // namespace platform

#pragma once

#include "platform/windows/messages.h"

#include <string_view>

// A menu bar is a window of its own, shown at the foot of the screen while its parent is active,
// and driven by sending it the messages below. A plain button posts WM_COMMAND to the parent.
// A drop-down sends the parent WM_INITMENUPOPUP (its menu, its command), shows the menu, and
// posts the chosen command once the menu has closed.
namespace platform {

struct SHMENUBARINFO {
    HWND hwndParent{};
    UINT nToolBarId = 0; ///< The menu-bar resource that gives the first buttons.
    HINSTANCE hInstRes{};
    HWND hwndMB{}; ///< Receives the bar.
};

bool SHCreateMenuBar(SHMENUBARINFO& info);

/// wParam: a position. lParam: points to a TBBUTTON.
constexpr UINT TB_INSERTBUTTON = WM_USER + 67;
/// wParam: a position.
constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
/// wParam: a button's command. lParam: points to a TBBUTTONINFO.
constexpr UINT TB_SETBUTTONINFO = WM_USER + 64;
/// wParam: VK_TBACK. lParam: SHMBOF_ flags, which to change in the low word and their values in
/// the high one.
constexpr UINT SHCMBM_OVERRIDEKEY = WM_USER + 403;

constexpr int SHMBOF_NODEFAULT = 0x1; ///< The key does not arrive as a key.
constexpr int SHMBOF_NOTIFY = 0x2;    ///< Its press and its release arrive as WM_HOTKEY.

constexpr UINT TBSTATE_ENABLED = 0x04;
constexpr UINT TBSTATE_INDETERMINATE = 0x10;

constexpr UINT TBSTYLE_BUTTON = 0x00;
constexpr UINT TBSTYLE_SEP = 0x01;
constexpr UINT TBSTYLE_DROPDOWN = 0x08;
constexpr UINT TBSTYLE_AUTOSIZE = 0x10;
constexpr UINT TBSTYLE_NO_DROPDOWN_ARROW = 0x80;

constexpr int I_IMAGENONE = -2;

struct TBBUTTON {
    int iBitmap = I_IMAGENONE;
    UINT idCommand = 0;
    UINT fsState = 0;
    UINT fsStyle = TBSTYLE_BUTTON;
    HMENU dwData{}; ///< A drop-down's menu, which is destroyed with the button.
    std::u16string_view iString;
};

constexpr UINT TBIF_TEXT = 0x02;
constexpr UINT TBIF_STATE = 0x04;
constexpr UINT TBIF_COMMAND = 0x20;

struct TBBUTTONINFO {
    UINT dwMask = 0; ///< Which of the other fields count.
    UINT idCommand = 0;
    UINT fsState = 0;
    std::u16string_view pszText;
};

} // namespace platform

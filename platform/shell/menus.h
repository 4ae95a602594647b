#pragma once

#include "platform/windows/handles.h"

#include <string_view>

namespace platform {

constexpr UINT MF_STRING = 0x000;
constexpr UINT MF_GRAYED = 0x001;
constexpr UINT MF_CHECKED = 0x008;
constexpr UINT MF_POPUP = 0x010;
constexpr UINT MF_BYPOSITION = 0x400;
constexpr UINT MF_SEPARATOR = 0x800;

HMENU CreatePopupMenu();
/// Destroys its sub-menus too.
bool DestroyMenu(HMENU menu);

/// What follows a tab in the text is shown at the right; a single '&' is not shown.
bool AppendMenuW(HMENU menu, UINT flags, UINT command, std::u16string_view text = {});
/// Appends a sub-menu (MF_POPUP), which the menu then owns.
bool AppendMenuW(HMENU menu, UINT flags, HMENU sub_menu, std::u16string_view text);

/// Entries are only ever named by position.
bool DeleteMenu(HMENU menu, UINT position, UINT flags = MF_BYPOSITION);

constexpr UINT TPM_LEFTALIGN = 0x000;
constexpr UINT TPM_CENTERALIGN = 0x004;
constexpr UINT TPM_RIGHTALIGN = 0x008;
constexpr UINT TPM_TOPALIGN = 0x000;
constexpr UINT TPM_VCENTERALIGN = 0x010;
constexpr UINT TPM_BOTTOMALIGN = 0x020;
constexpr UINT TPM_RETURNCMD = 0x100;

/// Shows a menu at a point of the screen, moved as far as it takes to fit, and dispatches messages
/// until it closes. Answers the chosen command, or 0. Without TPM_RETURNCMD the command is also
/// posted to the window as WM_COMMAND.
UINT TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND window);

} // namespace platform

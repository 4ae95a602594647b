/*
 * Implements the menu calls on top of the current shell's handle table. Handles are looked up
 * again in each call, and an unknown handle or a missing shell makes the call answer false, null
 * or 0. A sub-menu belongs to the entry that names it and is destroyed with it.
 */
#include "platform/shell/menus.h"

#include "platform/shell/internal/popup_menu.h"
#include "platform/shell/internal/shell_state.h"

namespace platform {
namespace {

Menu* find_menu(HMENU handle) {
    ShellState* shell = ShellState::current();
    return shell ? shell->menus.find(handle) : nullptr;
}

bool append(HMENU handle, MenuItem item) {
    Menu* menu = find_menu(handle);
    if (menu) menu->push_back(std::move(item));
    return menu != nullptr;
}

} // namespace

HMENU CreatePopupMenu() {
    ShellState* shell = ShellState::current();
    return shell ? shell->menus.add() : HMENU{};
}

bool DestroyMenu(HMENU handle) {
    Menu* menu = find_menu(handle);
    if (!menu) return false;
    // Moved out first, because removing the handle ends the menu while the loop below still needs
    // its entries.
    const Menu items = std::move(*menu);
    ShellState::current()->menus.remove(handle);
    for (const MenuItem& item : items)
        DestroyMenu(item.sub_menu);
    return true;
}

bool AppendMenuW(HMENU menu, UINT flags, UINT command, std::u16string_view text) {
    return append(menu, {flags, command, HMENU{}, std::u16string(text)});
}

bool AppendMenuW(HMENU menu, UINT flags, HMENU sub_menu, std::u16string_view text) {
    // The sub-menu has to exist already. Its entry carries command 0.
    return find_menu(sub_menu) && append(menu, {flags, 0, sub_menu, std::u16string(text)});
}

bool DeleteMenu(HMENU handle, UINT position, UINT) {
    Menu* menu = find_menu(handle);
    if (!menu || position >= menu->size()) return false;

    // Read before the erase, which destroys the entry holding the handle.
    const HMENU sub_menu = (*menu)[position].sub_menu;
    menu->erase(menu->begin() + position);
    DestroyMenu(sub_menu);
    return true;
}

UINT TrackPopupMenuEx(HMENU handle, UINT flags, int x, int y, HWND window) {
    const Menu* menu = find_menu(handle);
    if (!menu || menu->empty() || !find_window(window)) return 0;

    PopupMenu popup(*ShellState::current(), handle, {x, y}, flags);
    popup.run(window, Overlay::Program::runs_on);
    if (popup.choice() && !(flags & TPM_RETURNCMD))
        PostMessageW(window, WM_COMMAND, *popup.choice());
    // Closing without a choice gives 0, so a caller cannot tell it from an entry whose command is
    // 0.
    return popup.choice().value_or(0);
}

} // namespace platform

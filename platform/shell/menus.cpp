#include "platform/shell/menus.h"

#include "platform/device_state.h"
#include "platform/shell/popup_menu.h"

namespace platform {
namespace {

Menu* find_menu(HMENU handle) {
    DeviceState* device = DeviceState::current();
    return device ? device->menus.find(handle) : nullptr;
}

bool append(HMENU handle, MenuItem item) {
    Menu* menu = find_menu(handle);
    if (menu) menu->push_back(std::move(item));
    return menu != nullptr;
}

} // namespace

HMENU CreatePopupMenu() {
    DeviceState* device = DeviceState::current();
    return device ? device->menus.add() : HMENU{};
}

bool DestroyMenu(HMENU menu) {
    return find_menu(menu) && DeviceState::current()->menus.remove(menu);
}

bool AppendMenuW(HMENU menu, UINT flags, UINT command, std::u16string_view text) {
    return append(menu, {flags, command, HMENU{}, std::u16string(text)});
}

bool AppendMenuW(HMENU menu, UINT flags, HMENU sub_menu, std::u16string_view text) {
    return find_menu(sub_menu) && append(menu, {flags, 0, sub_menu, std::u16string(text)});
}

bool DeleteMenu(HMENU handle, UINT position, UINT) {
    Menu* menu = find_menu(handle);
    if (!menu || position >= menu->size()) return false;

    const HMENU sub_menu = (*menu)[position].sub_menu;
    menu->erase(menu->begin() + position);
    DestroyMenu(sub_menu);
    return true;
}

UINT TrackPopupMenuEx(HMENU handle, UINT flags, int x, int y, HWND window) {
    const Menu* menu = find_menu(handle);
    if (!menu || menu->empty() || !find_window(window)) return 0;

    PopupMenu popup(*DeviceState::current(), handle, {x, y}, flags);
    popup.run(window, Overlay::Program::runs_on);
    if (popup.choice() && !(flags & TPM_RETURNCMD))
        PostMessageW(window, WM_COMMAND, *popup.choice());
    return popup.choice().value_or(0);
}

} // namespace platform

/*
 * Stores menus in a map and hands out counted handles to find or remove them.
 */
#include "platform/shell/menu_table.h"

namespace platform {

HMENU MenuTable::add(Menu menu) {
    // Counting up from 1 keeps a null handle from matching a menu.
    static std::uintptr_t last = 0;
    const auto handle = static_cast<HMENU>(++last);
    menus_.emplace(handle, std::move(menu));
    return handle;
}

Menu* MenuTable::find(HMENU handle) {
    const auto found = menus_.find(handle);
    return found == menus_.end() ? nullptr : &found->second;
}

bool MenuTable::remove(HMENU handle) {
    const auto removed = menus_.extract(handle);
    if (!removed) return false;
    // Entries without a sub-menu pass a null handle, which finds nothing and ends the recursion.
    for (const MenuItem& item : removed.mapped())
        remove(item.sub_menu);
    return true;
}

} // namespace platform

#include "gui/menus/menu_entry.h"

namespace tessel {

void MenuEntry::mark_last_separator() {
    if (!children.empty()) children.back().separator_after = true;
}

void MenuEntry::give_listener(const WeakRef<Listener>& fallback) {
    if (!listener) listener = fallback;
    for (MenuEntry& child : children)
        child.give_listener(fallback);
}

} // namespace tessel

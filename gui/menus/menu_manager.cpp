#include "gui/menus/menu_manager.h"

#include "gui/core/form.h"
#include "gui/skin/properties.h"

#include <algorithm>

namespace tessel {

namespace {

enum class SubMenus { nested, spliced };

void add_item_entries(MenuManager::Item& item, MenuEntry& root, SubMenus sub_menus) {
    MenuEntry entry = item.get_entry();
    if (!item.is_submenu()) {
        root.children.push_back(std::move(entry));
        return;
    }

    const WeakRef<Listener> listener = entry.listener;
    if (listener) listener->on_menu_init(entry);
    if (sub_menus == SubMenus::nested) {
        root.children.push_back(std::move(entry));
    } else {
        for (MenuEntry& child : entry.children)
            root.children.push_back(std::move(child));
        if (root.text.empty()) root.text = entry.text;
    }
    root.give_listener(listener);
}

} // namespace

template <typename Visit>
void MenuManager::for_each_item(Visit visit) {
    for (std::size_t i = 0; i < items_.size(); ++i) // NOLINT(modernize-loop-convert)
        visit(*items_[i]);
}

void MenuManager::add_item(Item& item) {
    items_.push_back(&item);
    std::ranges::stable_sort(items_, {}, &Item::get_order);
    refresh();
}

void MenuManager::remove_item(Item& item) {
    std::erase(items_, &item);
    refresh();
}

void MenuManager::refresh() {
    form_.refresh_menu();
}

void MenuManager::fill_popup(MenuEntry& entry) {
    for_each_item([&](Item& item) {
        const MenuEntry own = item.get_entry();
        if (own.id != entry.id || !own.listener) return;
        own.listener->on_menu_init(entry);
        entry.give_listener(own.listener);
    });
}

void MenuManager::build_left_softkey(MenuEntry& root) {
    for_each_item([&](Item& item) {
        if (item.get_item_id() == left_softkey_item) {
            add_item_entries(item, root, SubMenus::spliced);
        }
    });
    finish_softkey(root, u"menuSoftButtonOk", u"Action");
}

void MenuManager::build_right_softkey(MenuEntry& root) {
    for_each_item([&](Item& item) {
        const std::u16string_view id = item.get_item_id();
        if (id != left_softkey_item && id != right_softkey_item && id != tab_item) {
            add_item_entries(item, root, SubMenus::nested);
        }
    });
    for_each_item([&](Item& item) {
        if (item.get_item_id() == right_softkey_item) {
            add_item_entries(item, root, SubMenus::spliced);
        }
    });
    for_each_item([&](Item& item) {
        if (item.get_item_id() != tab_item) return;
        root.mark_last_separator();
        add_item_entries(item, root, SubMenus::spliced);
        root.mark_last_separator();
    });
    finish_softkey(root, u"menuSoftButtonMenu", u"Menu");
}

void MenuManager::finish_softkey(MenuEntry& root, std::u16string_view text_key,
                                 std::u16string_view fallback_text) const {
    if (root.children.size() == 1) {
        // Assigning to the root destroys its children, so the child moves out first.
        MenuEntry only = std::move(root.children[0]);
        root = std::move(only);
    } else if (!root.children.empty() && root.text.empty()) {
        root.text = form_.get_properties().translate(text_key, fallback_text);
    }
}

} // namespace tessel

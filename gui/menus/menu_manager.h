#pragma once

#include "base/liba/nocopy.h"
#include "gui/menus/menu_entry.h"

#include <vector>

namespace tessel {

class Form;

// The item ids that choose a soft key. An item with any other id is an entry of the right one.
constexpr std::u16string_view left_softkey_item = u"#smartphone_ok#";
/// Comes after those; a sub-menu gives its entries to the key, and its text too.
constexpr std::u16string_view right_softkey_item = u"#smartphone_menu#";
/// Comes last under the right key, between separators.
constexpr std::u16string_view tab_item = u"#smartphone_tab#";

/// Knows what a form's menu bar is to show. The bar asks for fresh entries whenever it is rebuilt
/// or a menu opens.
class MenuManager : liba::Nocopy {
public:
    class Item {
    public:
        virtual ~Item() = default;

        virtual MenuEntry get_entry() = 0;
        /// Whether the entry's listener fills it with children in on_menu_init().
        virtual bool is_submenu() const { return false; }
        /// Chooses the soft key.
        virtual std::u16string_view get_item_id() const = 0;
        virtual int get_order() const = 0;
    };

    explicit MenuManager(Form& form) : form_(form) {}

    /// By order; equal ones as they were added.
    const std::vector<Item*>& get_items() const { return items_; }
    void add_item(Item& item);
    void remove_item(Item& item);
    void show_item(Item& item, bool shown) { shown ? add_item(item) : remove_item(item); }
    /// Has the bar rebuilt after the window message in hand.
    void refresh();

    /// Lets the items with the entry's id fill it.
    void fill_popup(MenuEntry& entry);

    /// A key with one entry becomes that entry, one with more gets them as children, and one
    /// with none is left as it is.
    void build_left_softkey(MenuEntry& root);
    void build_right_softkey(MenuEntry& root);

private:
    /// Copes with a visit that adds or removes items, as a handler of on_menu_init() may.
    template <typename Visit>
    void for_each_item(Visit visit);
    void finish_softkey(MenuEntry& root, std::u16string_view text_key,
                        std::u16string_view fallback_text) const;

    Form& form_;
    std::vector<Item*> items_;
};

} // namespace tessel

#pragma once

#include "gui/controls/button_impl.h"
#include "gui/menus/menu_manager.h"

namespace tessel {

/// Puts a button into its form's menu bar for as long as the button is shown.
class ControlButtonImplMenu : public ControlButtonImpl, public MenuManager::Item {
public:
    /// `item_id` chooses the soft key.
    ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view item_id,
                          Presence presence = Presence::none);
    ~ControlButtonImplMenu() override;

    void on_text_changed(const std::u16string&) override { menu().refresh(); }
    void on_show_changed(bool shown) override { menu().show_item(*this, shown); }
    void on_enable_changed(bool) override { menu().refresh(); }

    MenuEntry get_entry() override;
    std::u16string_view get_item_id() const override { return item_id_; }
    int get_order() const override;

protected:
    MenuManager& menu() const;

private:
    std::u16string item_id_;
};

/// A Smartphone has no stylus, so a button without an action moves into the right soft key's menu,
/// unless it is part of another control or only there to be looked at.
bool moves_into_smartphone_menu(const ControlButtonBase& button);

} // namespace tessel

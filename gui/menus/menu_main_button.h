#pragma once

#include "gui/core/control.h"
#include "gui/menus/menu_manager.h"

namespace tessel {

/// An item of the form's menu bar, there for as long as the control is shown. Choosing it raises
/// its id as a command.
class MenuMainButton : public Control, public MenuManager::Item {
public:
    /// Shows the language's text for `id`, else `text`; an empty `text` stays empty. `item_id`
    /// chooses the soft key.
    MenuMainButton(Container& parent, std::u16string_view id, std::u16string_view text, int order,
                   std::u16string_view item_id);
    ~MenuMainButton() override;

    MenuEntry get_entry() override;
    std::u16string_view get_item_id() const override;
    int get_order() const override { return get_z_order(); }

    void on_show_changed(bool shown) override;
    void on_enable_changed(bool enabled) override;
    void load_properties() override;

private:
    MenuManager& menu() const;
    void translate_text();

    std::u16string text_;
    std::u16string item_id_;
};

/// A menu of the bar, which on_menu_init() fills each time it is needed.
class MenuMainSubMenu : public MenuMainButton {
public:
    using MenuMainButton::MenuMainButton;

    bool is_submenu() const override { return true; }
};

} // namespace tessel

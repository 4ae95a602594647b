#include "gui/menus/menu_main_button.h"

#include "gui/core/form.h"

namespace tessel {

MenuMainButton::MenuMainButton(Container& parent, std::u16string_view id, std::u16string_view text,
                               int order, std::u16string_view item_id)
    : Control(parent, id, ControlMode::no_skin), text_(text), item_id_(item_id) {
    set_z_order(order);
    set_want_focus(false);
    translate_text();
    if (is_shown()) menu().add_item(*this);
}

MenuMainButton::~MenuMainButton() {
    menu().remove_item(*this);
}

MenuEntry MenuMainButton::get_entry() {
    MenuEntry entry(get_id(), text_);
    entry.enabled = is_enabled();
    entry.listener = this;
    return entry;
}

std::u16string_view MenuMainButton::get_item_id() const {
    return item_id_.empty() ? get_id() : item_id_;
}

void MenuMainButton::on_show_changed(bool shown) {
    menu().show_item(*this, shown);
}

void MenuMainButton::on_enable_changed(bool) {
    menu().refresh();
}

void MenuMainButton::load_properties() {
    translate_text();
    menu().refresh();
}

MenuManager& MenuMainButton::menu() const {
    return get_form().get_menu_manager();
}

void MenuMainButton::translate_text() {
    if (!text_.empty()) text_ = translate(get_id(), text_);
}

} // namespace tessel

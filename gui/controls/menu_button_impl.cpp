/*
 * Keeps a menu item in step with its button, from which each entry's text and enabled state are
 * read afresh.
 */
#include "gui/controls/menu_button_impl.h"

#include "gui/controls/button.h"
#include "gui/core/form.h"

namespace tessel {

namespace {

/// Puts buttons behind the items that code declares.
constexpr std::int64_t button_order_offset = 1'000'000;

} // namespace

ControlButtonImplMenu::ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view item_id,
                                             Presence presence)
    : ControlButtonImpl(owner, presence), item_id_(item_id) {
    // A button that starts hidden is not added here; on_show_changed() tells the menu once it
    // appears.
    if (owner.is_shown()) menu().add_item(*this);
}

ControlButtonImplMenu::~ControlButtonImplMenu() {
    menu().remove_item(*this);
}

MenuEntry ControlButtonImplMenu::get_entry() {
    MenuEntry entry(owner().get_id(), owner().get_text());
    entry.enabled = owner().is_enabled();
    entry.listener = &owner();
    return entry;
}

int ControlButtonImplMenu::get_order() const {
    // The offset makes the sum 64 bits wide, so a large z-order cannot overflow before saturate()
    // brings it back to an int. A z-order of 5 gives 1000005.
    return saturate(owner().get_z_order() + button_order_offset);
}

MenuManager& ControlButtonImplMenu::menu() const {
    return owner().get_form().get_menu_manager();
}

bool moves_into_smartphone_menu(const ControlButtonBase& button) {
    return button.get_mode() == ControlMode::by_id && button.get_want_focus();
}

} // namespace tessel

/*
 * Keeps the on/off state of a button, with a text and looks for each state, and picks the
 * implementation object that presents it. A click goes through set_checked(), which stores the
 * state, tells the implementation, swaps the text and asks for repainting; only then does the base
 * class handle the click. Skin values are read at construction and again on a reload, and both
 * times the implementation is made anew.
 */
#include "gui/controls/check_box.h"

#include "base/os/fatal_error.h"
#include "gui/controls/menu_button_impl.h"
#include "gui/skin/platform_services.h"

namespace tessel {

namespace {

class ControlCheckBoxImplMenuSmartphone final : public ControlButtonImplMenu {
public:
    explicit ControlCheckBoxImplMenuSmartphone(ControlCheckBox& box)
        : ControlButtonImplMenu(box, u""), box_(box) {}

    // The entry takes its state from the box itself, so the argument is not needed.
    void on_checked_changed(bool) override { menu().refresh(); }

    MenuEntry get_entry() override {
        MenuEntry entry = ControlButtonImplMenu::get_entry();
        entry.checked = box_.is_checked();
        return entry;
    }

private:
    ControlCheckBox& box_;
};

std::unique_ptr<ControlButtonImpl> create_checkbox_impl(ControlCheckBox& box) {
    const ControlAction action = box.get_action();
    if (action != ControlAction::nothing && action != ControlAction::button_no_menu) {
        os::fatal_error(u"ControlCheckBox::create_checkbox_impl",
                        u"Checkboxes and radiobuttons coud not have actions other than NOTHING and "
                        u"BUTTON_NO_MENU id=" +
                            box.get_id() + u" action=" + std::u16string(action_name(action)));
    }
    if (is_smartphone() && action == ControlAction::nothing && moves_into_smartphone_menu(box)) {
        return std::make_unique<ControlCheckBoxImplMenuSmartphone>(box);
    }
    return create_button_impl(box);
}

} // namespace

ControlCheckBox::ControlCheckBox(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlButtonBase(parent, name, mode) {
    read_properties();
}

void ControlCheckBox::load_properties() {
    ControlButtonBase::load_properties();
    read_properties();
    // The base has gone back to the text of the unchecked state.
    show_state_text();
}

void ControlCheckBox::read_properties() {
    // The present state is the fallback, so a skin that says nothing of it leaves the box as it
    // was on a reload.
    checked_ = get_flag(u"Checked", checked_);
    checked_looks_ = read_looks(*this, u"Checked");
    unchecked_text_ = get_string(u"Text", unchecked_text_);
    // Falls back to the text just read, so it must come second: with Text "Off" and no
    // CheckedText, both states show "Off".
    checked_text_ = get_string(u"CheckedText", unchecked_text_);
    replace_impl([this] { return create_checkbox_impl(*this); });
}

void ControlCheckBox::set_checked(bool checked) {
    if (checked == checked_) return;
    // Stored before the implementation is told, because the menu version reads is_checked() for
    // its entry.
    checked_ = checked;
    impl().on_checked_changed(checked);
    show_state_text();
    invalidate();
}

void ControlCheckBox::set_text(std::u16string_view text) {
    unchecked_text_ = text;
    checked_text_ = unchecked_text_;
    show_state_text();
}

void ControlCheckBox::set_state_text(std::u16string_view text, bool checked) {
    (checked ? checked_text_ : unchecked_text_) = text;
    show_state_text();
}

void ControlCheckBox::show_state_text() {
    // The call must be qualified: a plain set_text() would reach the override above, which calls
    // this method again without end.
    ControlButtonBase::set_text(checked_ ? checked_text_ : unchecked_text_);
}

void ControlCheckBox::on_click(const ClickEvent& event) {
    set_checked(!checked_);
    ControlButtonBase::on_click(event);
}

const ButtonLooks& ControlCheckBox::get_looks() const {
    return checked_ ? checked_looks_ : ControlButtonBase::get_looks();
}

} // namespace tessel

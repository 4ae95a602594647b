#pragma once

#include "gui/controls/button.h"

namespace tessel {

/// A button that each click turns on or off, before its parent hears of the click. While on, it
/// has looks and a text of their own. The skin may give it no action but "BUTTON_NO_MENU".
class ControlCheckBox : public ControlButtonBase {
public:
    ControlCheckBox(Container& parent, std::u16string_view name,
                    ControlMode mode = ControlMode::by_id);

    bool is_checked() const { return checked_; }
    /// Raises no event.
    virtual void set_checked(bool checked);
    /// Sets the text of both states.
    void set_text(std::u16string_view text) override;
    virtual void set_state_text(std::u16string_view text, bool checked);

    using ControlButtonBase::on_click;
    void on_click(const ClickEvent& event) override;
    const ButtonLooks& get_looks() const override;
    void load_properties() override;

private:
    void read_properties();
    void show_state_text();

    bool checked_ = false;
    std::u16string unchecked_text_;
    std::u16string checked_text_;
    ButtonLooks checked_looks_;
};

} // namespace tessel

#pragma once

#include "gui/controls/button_impl.h"
#include "gui/controls/control_action.h"
#include "gui/controls/look.h"
#include "gui/core/control.h"

#include <functional>
#include <memory>

namespace tessel {

/// What all buttons share: four looks, a text, and being pressed by the stylus or the action key.
/// A click takes the press and the release of one of them, and reaches the parent as on_click().
class ControlButtonBase : public Control {
public:
    ControlAction get_action() const { return action_; }
    const std::u16string& get_text() const { return text_; }
    virtual void set_text(std::u16string_view text);
    virtual const ButtonLooks& get_looks() const { return looks_; }
    bool is_pressed() const { return pressed_by_pointer_ || pressed_by_key_; }

    /// Clicks the button in its middle, even when it is hidden or disabled.
    void click();
    using Control::on_click;
    /// Every click goes through here. The button may be gone afterwards.
    virtual void on_click(const ClickEvent& event);
    /// The button's own id clicks it; other commands end here.
    void on_command(std::u16string_view command) override;

    bool can_focus() const override;
    void on_focus_lost() override;
    void on_show_changed(bool shown) override { impl_->on_show_changed(shown); }
    void on_enable_changed(bool enabled) override { impl_->on_enable_changed(enabled); }
    void paint(Canvas& canvas, const Bounds& clip) override;
    bool hit_test(Point point) const override;
    void on_mouse_move(Point point) override { impl_->on_mouse_move(point); }
    void on_left_down(Point point, bool double_click) override;
    void on_left_up(Point point, bool double_click) override;
    bool on_key_down(Key key) override;
    bool on_key_up(Key key) override;
    void load_properties() override;

protected:
    /// The button stays inert until the derived class calls replace_impl().
    ControlButtonBase(Container& parent, std::u16string_view name, ControlMode mode);

    ControlButtonImpl& impl() const { return *impl_; }
    void replace_impl(const std::function<std::unique_ptr<ControlButtonImpl>()>& create);

private:
    void read_properties();
    const ButtonLook& current_look() const;

    Insets border_;
    ButtonLooks looks_;
    Alignment alignment_;
    std::u16string text_;
    ControlAction action_ = ControlAction::nothing;
    bool pressed_by_pointer_ = false;
    bool pressed_by_key_ = false;
    std::unique_ptr<ControlButtonImpl> impl_;
};

/// A push button. Its "Action" in the skin decides where on the device it appears.
class ControlButton : public ControlButtonBase {
public:
    ControlButton(Container& parent, std::u16string_view name,
                  ControlMode mode = ControlMode::by_id);

    void load_properties() override;

private:
    void realise_action();
};

} // namespace tessel

/*
 * Tracks presses by pointer and by key in separate flags, and turns a completed press into a
 * click. Clicks meet in on_click(), which tells the impl object first and then the parent. What
 * depends on the device is left to that object, which is replaced whenever the skin is read again.
 * A click can destroy the button, so code that follows one must not touch members unchecked.
 */
#include "gui/controls/button.h"

#include <utility>

namespace tessel {

ControlButtonBase::ControlButtonBase(Container& parent, std::u16string_view name, ControlMode mode)
    : Control(parent, name, mode),
      impl_(std::make_unique<ControlButtonImpl>(*this, Presence::none)) {
    read_properties();
}

void ControlButtonBase::load_properties() {
    Control::load_properties();
    read_properties();
}

void ControlButtonBase::read_properties() {
    border_ = get_insets(u"Border");
    looks_ = read_looks(*this);
    // The present text is the fallback, so a reload keeps a text set by code if the skin gives
    // none. The action below is kept likewise when the skin's value cannot be parsed.
    text_ = get_string(u"Text", text_);
    alignment_ = read_alignment(*this);
    action_ = parse_action(get_string(u"Action")).value_or(action_);
}

void ControlButtonBase::replace_impl(
    const std::function<std::unique_ptr<ControlButtonImpl>()>& create) {
    // The old one must go first, or it would take away the OK button that the new one has shown.
    impl_ = std::make_unique<ControlButtonImpl>(*this, Presence::none);
    // Until this assignment the inert object above stands in, so impl_ is not null while create()
    // runs, nor if it throws.
    impl_ = create();
}

void ControlButtonBase::set_text(std::u16string_view text) {
    if (text == text_) return;
    text_ = text;
    impl_->on_text_changed(text_);
    invalidate();
}

void ControlButtonBase::click() {
    on_click(ClickEvent{false, get_position() + divide_point(get_size(), 2)});
}

void ControlButtonBase::on_click(const ClickEvent& event) {
    impl_->on_click(event);
    // Has to stay last, because the parent's handler may destroy the button.
    on_click(*this, event);
}

void ControlButtonBase::on_command(std::u16string_view command) {
    if (command == get_id()) click();
}

bool ControlButtonBase::can_focus() const {
    return Control::can_focus() && impl_->is_focusable();
}

void ControlButtonBase::on_focus_lost() {
    // The release of the key will go to another control, so without this the button would stay
    // pressed.
    pressed_by_key_ = false;
    Control::on_focus_lost();
}

const ButtonLook& ControlButtonBase::current_look() const {
    const ButtonLooks& looks = get_looks();
    // The order sets the priority: a disabled button looks disabled even while pressed, and a
    // pressed one looks pressed even while hovered.
    if (!is_enabled()) return looks.disabled;
    if (is_pressed()) return looks.pressed;
    return is_hovered() ? looks.highlighted : looks.normal;
}

void ControlButtonBase::paint(Canvas& canvas, const Bounds& clip) {
    if (!impl_->is_drawn()) return;
    const ButtonLook& look = current_look();
    look.picture.paint(canvas, get_position(), get_size());
    Control::paint(canvas, clip);
    const Bounds box = border_.inside(get_bounds());
    look.font.draw(canvas, look.color, text_, box.position, box.size, alignment_.horizontal,
                   alignment_.vertical);
}

bool ControlButtonBase::hit_test(Point point) const {
    if (!impl_->is_drawn() || !Control::hit_test(point)) return false;
    const Picture& picture = current_look().picture;
    // Transparent parts of the picture now showing do not count as the button. Without an image,
    // the whole area does.
    return !picture.has_image() || !picture.is_transparent(point, get_position(), get_size());
}

void ControlButtonBase::on_left_down(Point point, bool double_click) {
    pressed_by_pointer_ = true;
    impl_->on_left_down(point, double_click);
    invalidate();
}

void ControlButtonBase::on_left_up(Point point, bool double_click) {
    const bool was_pressed = std::exchange(pressed_by_pointer_, false);
    // Now rather than last, so that the button is not left looking pressed behind a modal form.
    invalidate();
    const WeakRef alive(this);
    // Sliding off before the release cancels the click. If the action key is held as well, this
    // release does nothing and on_key_up() clicks later, so two overlapping presses give one
    // click.
    if (was_pressed && !pressed_by_key_ && hit_test(point) && is_enabled()) {
        on_click(ClickEvent{double_click, point});
    }
    if (alive) impl_->on_left_up(point, double_click);
}

bool ControlButtonBase::on_key_down(Key key) {
    if (key != action_key()) return false;
    pressed_by_key_ = true;
    invalidate();
    return true;
}

bool ControlButtonBase::on_key_up(Key key) {
    if (key != action_key()) return false;
    const bool was_pressed = std::exchange(pressed_by_key_, false);
    invalidate();
    // Nothing after the click may use a member; the constant result below does not.
    if (was_pressed && !pressed_by_pointer_) click();
    return true;
}

ControlButton::ControlButton(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlButtonBase(parent, name, mode) {
    // Must follow the base constructor, which reads the action that selects the impl object.
    realise_action();
}

void ControlButton::load_properties() {
    ControlButtonBase::load_properties();
    realise_action();
}

void ControlButton::realise_action() {
    replace_impl([this] { return create_button_impl(*this); });
    // Passes the focus on if the button has it but can no longer keep it.
    set_want_focus(get_want_focus());
}

} // namespace tessel

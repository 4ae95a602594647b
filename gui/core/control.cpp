/*
 * Ties a rectangle of a form to its container and to its section of the skin. The constructor
 * reads the skin and then registers with the parent; the destructor unregisters. Whether a control
 * is shown, enabled or focused depends on its own flags together with the parent's state, so
 * changes on either side pass through here. Skin getters go to the shared Properties with the
 * section that the mode selects.
 */
#include "gui/core/control.h"

#include "base/os/log.h"
#include "gui/core/form.h"
#include "gui/skin/properties.h"

#include <utility>

namespace tessel {

Control::Control(Container& parent, std::u16string_view name, ControlMode mode)
    : Listener(&parent), parent_(parent), mode_(mode) {
    (mode == ControlMode::by_kind ? kind_ : id_) = name;
    os::log() << "CONTROL id = " << id_ << " kind = " << kind_ << "\n";
    // Must come before registering, which needs the z-order to find a place in the list, and the
    // anchors and declared bounds for the layout. Overrides cannot run yet, so a derived class has
    // to read its own properties itself.
    Control::load_properties();
    parent_.register_control(*this);
}

Control::~Control() {
    parent_.unregister_control(*this);
}

Form& Control::get_form() const {
    return parent_.get_form();
}

Properties& Control::get_properties() const {
    return parent_.get_properties();
}

void Control::set_bounds(Point position, Point size) {
    const Bounds bounds{limit_point(position), limit_point(size)};
    if (bounds == bounds_) return;
    // Once for the old rectangle and once for the new, or the old picture would stay on the
    // screen.
    invalidate();
    bounds_ = bounds;
    invalidate();
}

void Control::set_z_order(int z_order) {
    z_order_ = z_order;
    parent_.sort_children();
}

bool Control::is_shown() const {
    return visible_ && parent_.is_visible();
}

void Control::set_visible(bool visible) {
    const bool was_shown = is_shown();
    visible_ = visible;
    if (!visible) parent_.cancel_press_on(*this);
    if (was_shown != visible) {
        on_show_changed(is_shown());
        // Goes to the form directly, as invalidate() does nothing for a control that has just been
        // hidden.
        get_form().invalidate_rect(bounds_.position, bounds_.size);
    }
    // The flag is already cleared, so focus_next() passes this control over.
    if (!visible_) give_up_focus();
    if (visible_ && enabled_ && can_focus() && !parent_.get_focus()) parent_.set_focus(this);
}

bool Control::is_enabled() const {
    return enabled_ && parent_.is_enabled();
}

void Control::set_enabled(bool enabled) {
    const bool was_enabled = is_enabled();
    enabled_ = enabled;
    // Under a disabled container nothing changes yet; notify_parent_enabled() reports the state
    // once the container is enabled.
    if (was_enabled != is_enabled()) {
        // A panel releases its pressed child here, which may raise an event.
        const WeakRef alive(this);
        on_enable_changed(is_enabled());
        if (!alive) return;
        invalidate();
    }
    // Tests the control's own flag, so disabling the container leaves its focus where it is.
    if (!enabled_) give_up_focus();
}

bool Control::is_hovered() const {
    return parent_.get_hover() == this;
}

void Control::notify_parent_shown() {
    if (visible_) on_show_changed(parent_.is_visible());
}

void Control::notify_parent_enabled() {
    if (!enabled_) return;
    invalidate();
    on_enable_changed(parent_.is_enabled());
}

void Control::set_want_focus(bool want_focus) {
    want_focus_ = want_focus;
    // Asks can_focus() rather than the flag, since a derived class may decide otherwise.
    if (!can_focus()) give_up_focus();
}

bool Control::has_focus() const {
    return parent_.is_focused(*this);
}

void Control::take_focus() {
    parent_.set_focus(this);
    parent_.on_child_focused();
}

void Control::give_up_focus() {
    if (parent_.get_focus() == this) parent_.focus_next(FocusDirection::forward);
}

void Control::invalidate() {
    if (is_shown()) get_form().invalidate_rect(bounds_.position, bounds_.size);
}

void Control::paint(Canvas& canvas, const Bounds&) {
    if (has_focus()) focus_picture_.paint(canvas, bounds_.position, bounds_.size);
}

void Control::start_timer(double seconds) {
    stop_timer();
    timer_id_ = get_form().set_timer(seconds);
}

// 0 stands for no timer, and kill_timer() ignores it. Once the id is cleared, a late message from
// the old timer matches nothing in on_timer().
void Control::stop_timer() {
    get_form().kill_timer(std::exchange(timer_id_, 0));
}

void Control::on_timer(int id) {
    if (id == timer_id_) on_own_timer();
}

// The flags and the z-order fall back on their present values, so they survive a skin that lacks
// the keys. Tab order, position and size go back to zero.
void Control::load_properties() {
    if (mode_ == ControlMode::no_skin) return;
    cursor_ = get_cursor_property(u"Cursor");
    anchor_x_ = parse_anchor(get_string(u"AnchorX")).value_or(AnchorType::min_side);
    anchor_y_ = parse_anchor(get_string(u"AnchorY")).value_or(AnchorType::min_side);
    focus_picture_ = get_picture(u"Focus");
    tab_order_ = get_raw_int(u"TabOrder");
    declared_ = {get_point(u"Position"), get_point(u"Size")};
    // May take the focus for a container that has none, before WantFocus is read. In the
    // constructor want_focus_ is still true, so a control with WantFocus 0 can hold the focus
    // until set_want_focus() below passes it on.
    set_visible(get_flag(u"Visible", visible_));
    set_enabled(get_flag(u"Enabled", enabled_));
    gestures_ = get_flag(u"Gestures", gestures_);
    // Does not sort: the constructor registers the control afterwards, and Container::refresh()
    // sorts at its end.
    z_order_ = get_raw_int(u"ZOrder", z_order_);
    set_want_focus(get_flag(u"WantFocus", want_focus_));
}

std::u16string_view Control::skin_form() const {
    return mode_ == ControlMode::by_kind ? std::u16string_view() : parent_.get_skin_form();
}

std::u16string Control::translate(std::u16string_view key, std::u16string_view fallback) const {
    return get_properties().translate(key, fallback);
}

std::u16string Control::get_string(std::u16string_view key, std::u16string_view fallback) const {
    return get_properties().get_string(skin_form(), section(), key, fallback);
}

int Control::get_int(std::u16string_view key, int fallback) const {
    return limit_coordinate(get_properties().get_int(skin_form(), section(), key, fallback));
}

int Control::get_raw_int(std::u16string_view key, int fallback) const {
    // For values that are not lengths, such as flags and orders: neither scaled nor limited.
    return get_properties().get_int_unscaled(skin_form(), section(), key, fallback);
}

bool Control::get_flag(std::u16string_view key, bool fallback) const {
    return get_raw_int(key, fallback ? 1 : 0) != 0;
}

Point Control::get_point(std::u16string_view key, Point fallback) const {
    return limit_point(get_properties().get_point(skin_form(), section(), key, fallback));
}

Insets Control::get_insets(std::u16string_view prefix) const {
    const Point min = get_point(std::u16string(prefix) + u"Min");
    // If the prefix is Text and the skin has just TextMin with 4, 2, both points are 4, 2.
    return {min, get_point(std::u16string(prefix) + u"Max", min)};
}

Color Control::get_color(std::u16string_view key, Color fallback) const {
    return get_properties().get_color(skin_form(), section(), key, fallback);
}

Cursor Control::get_cursor_property(std::u16string_view key, const Cursor& fallback) const {
    return get_properties().get_cursor(skin_form(), section(), key, fallback);
}

Picture Control::get_picture(std::u16string_view key, const Picture& fallback) const {
    return get_properties().get_picture(skin_form(), section(), key, fallback);
}

Font Control::get_font(std::u16string_view key, const Font& fallback) const {
    return get_properties().get_font(skin_form(), section(), key, fallback);
}

} // namespace tessel

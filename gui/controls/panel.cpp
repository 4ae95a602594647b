/*
 * Joins a control to a container of its own, which holds the children. Bounds, visibility, enabled
 * state and focus are set on the control and handed down, while painting and hit testing combine
 * the background with the children. The skin form is chosen on construction and again on each
 * reload.
 */
#include "gui/controls/panel.h"

namespace tessel {

ControlPanel::ControlPanel(Container& parent, std::u16string_view name, ControlMode mode,
                           Properties* properties)
    : Control(parent, name, mode),
      container_(parent.get_form(), properties ? *properties : parent.get_properties(),
                 get_string(u"FormTemplate"), this) {
    // These may have changed while there was no container to tell yet.
    container_.set_visible(is_shown());
    container_.set_enabled(is_enabled());
    container_.set_active(has_focus());

    read_background();
    apply_bounds();
    container_.create_skin_controls();
}

void ControlPanel::load_properties() {
    Control::load_properties();
    // Must come before read_background(), which asks the container for its form.
    container_.set_skin_form(get_string(u"FormTemplate"));
    container_.refresh();
    read_background();
}

void ControlPanel::read_background() {
    background_ = get_picture(u"Background");
    // The form's own background goes first; the picture from the control's section is passed along
    // as the fallback.
    if (!container_.get_skin_form().empty()) {
        background_ = container_.get_form_picture(u"Background", background_);
    }
}

void ControlPanel::set_bounds(Point position, Point size) {
    Control::set_bounds(position, size);
    container_.set_size(position, size);
}

void ControlPanel::move_without_layout(Point position, Point size) {
    // Names the base function outright, so an overriding set_bounds() can call this without
    // calling itself.
    Control::set_bounds(position, size);
    container_.set_area(position, size);
}

Point ControlPanel::get_skin_size() const {
    return max_point(Control::get_skin_size(), container_.needed_size());
}

void ControlPanel::paint(Canvas& canvas, const Bounds& clip) {
    background_.paint(canvas, get_position(), get_size());
    container_.paint(canvas, clip);
    Control::paint(canvas, clip);
}

bool ControlPanel::hit_test(Point point) const {
    if (container_.hit_test(point)) return true;
    return background_.has_image() &&
           !background_.is_transparent(point, get_position(), get_size());
}

void ControlPanel::on_timer(int id) {
    // The base handler may lead to the panel's destruction, and container_ would go with it.
    const WeakRef alive(this);
    Control::on_timer(id);
    if (alive) container_.on_timer(id);
}

void ControlPanel::on_focus_gained() {
    invalidate();
    container_.set_active(true);
}

void ControlPanel::on_focus_lost() {
    container_.set_active(false);
    invalidate();
}

} // namespace tessel

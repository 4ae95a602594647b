/*
 * Keeps a position from 0 to 1, paints it as a bar with a thumb, and turns a point on the bar back
 * into a position. Pressing and dragging only report the position pointed at; the bar itself moves
 * when set_position() is called, which repaints and notifies. Painting and pointing use the same
 * direction and thumb length, so a change to the geometry of one has to be made in the other.
 */
#include "gui/controls/progress.h"

#include <algorithm>
#include <iterator>

namespace tessel {

ControlProgressBase::ControlProgressBase(Container& parent, std::u16string_view name,
                                         ControlMode mode)
    : Control(parent, name, mode) {
    read_properties();
}

void ControlProgressBase::load_properties() {
    Control::load_properties();
    read_properties();
}

void ControlProgressBase::read_properties() {
    background_ = get_picture(u"Background");
    thumb_ = get_picture(u"Track");
    disabled_thumb_ = get_picture(u"TrackDisabled");
}

void ControlProgressBase::set_position(double position) {
    // Written so that a NaN becomes 0.
    position = position > 0 ? std::min(position, 1.0) : 0.0;
    // Compared after clamping, so 1.5 on a full bar reports nothing. It also ends the recursion
    // when a change handler sets the same position again.
    if (position == position_) return;
    position_ = position;
    invalidate();
    notify_changed();
}

void ControlProgressBase::set_position_in_range(double min, double max, double value) {
    // A value of 30 between 20 and 60 gives 0.25. The test avoids dividing by zero.
    set_position(max == min ? 0.0 : (value - min) / (max - min));
}

void ControlProgressBase::on_left_down(Point point, bool double_click) {
    if (double_click) return;
    dragging_ = true;
    notify_drag(position_from_point(point));
}

void ControlProgressBase::on_mouse_move(Point point) {
    if (dragging_) notify_drag(position_from_point(point));
}

ControlProgress::ControlProgress(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlProgressBase(parent, name, mode) {
    // A separate function from the base's private one of the same name, which the base constructor
    // has already run.
    read_properties();
}

void ControlProgress::load_properties() {
    ControlProgressBase::load_properties();
    read_properties();
}

void ControlProgress::read_properties() {
    // Indexed by the skin's number: 0 fills from the top, 1 from the right, 2 from the bottom and
    // 3 from the left.
    constexpr Direction by_orientation[] = {
        {Axis::y, false}, {Axis::x, true}, {Axis::y, true}, {Axis::x, false}};
    constexpr int left_to_right = 3;

    const int orientation = get_raw_int(u"Orientation", left_to_right);
    direction_.reset();
    if (orientation >= 0 && orientation < std::ssize(by_orientation)) {
        direction_ = by_orientation[orientation];
    }
    fill_ = get_picture(u"Progress");
    thumb_length_ = get_int(u"TrackSize");
}

double ControlProgress::position_from_point(Point point) const {
    if (!direction_) return 0;
    const Span bar = get_bounds().on(direction_->axis);
    const int travel = bar.length - thumb_length_;
    if (travel == 0) return 0;
    const int at = along(direction_->axis, point);
    const int from_edge = direction_->backwards ? bar.end() - at : at - bar.start;
    // Half the thumb is taken off so that its middle lands under the pointer. On a bar of 110 with
    // a thumb of 10, a press 30 from the edge gives 25 of 100, or 0.25.
    const int thumb_offset = from_edge - thumb_length_ / 2;
    return std::clamp(static_cast<double>(thumb_offset) / travel, 0.0, 1.0);
}

void ControlProgress::paint(Canvas& canvas, const Bounds& clip) {
    if (!direction_) {
        background().paint(canvas, get_position(), get_size());
        return;
    }
    const auto paint_over = [&](const Picture& picture, Span span) {
        const Bounds bounds = get_bounds().with(direction_->axis, span);
        picture.paint(canvas, bounds.position, bounds.size);
    };
    const bool backwards = direction_->backwards;
    const Span bar = get_bounds().on(direction_->axis);
    // Counted from the left or top even when the bar fills from the other end. At 0.25 on a
    // backwards bar of 110 with a thumb of 10, the thumb starts at 75 and the last 25 show the
    // fill.
    const double share = backwards ? 1 - get_progress() : get_progress();
    const int before_thumb = static_cast<int>((bar.length - thumb_length_) * share);

    // The first picture covers the whole bar and the next two go over it, so what stays visible of
    // it is the part beyond the thumb.
    paint_over(backwards ? fill_ : background(), bar);
    paint_over(backwards ? background() : fill_, {bar.start, before_thumb});
    paint_over(thumb(), {bar.start + before_thumb, thumb_length_});
    Control::paint(canvas, clip);
}

} // namespace tessel

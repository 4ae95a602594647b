/*
 * Lets five buttons along one axis drive a whole-number position. Setters, presses, repeats and
 * drags all end in settle(), which clamps the values, has the bar laid out again and reports a
 * changed position. set_bounds() derives the buttons' places from the position, and drag_track()
 * does the reverse for the thumb.
 */
#include "gui/controls/scroll_bar.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int line_step = 1;
constexpr double repeat_seconds = 0.1;
constexpr int ticks_before_repeat = 5;

} // namespace

ControlScrollBar::ControlScrollBar(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlPanel(parent, name, mode) {
    // The panel's constructor runs before the buttons exist and cannot reach this class's
    // overrides, so the buttons are first laid out by the settle() in here.
    read_properties();
}

void ControlScrollBar::load_properties() {
    ControlPanel::load_properties();
    read_properties();
}

void ControlScrollBar::read_properties() {
    axis_ = get_flag(u"Vertical", axis_ == Axis::y) ? Axis::y : Axis::x;
    start_length_ = get_int(u"MinButtonSize");
    end_length_ = get_int(u"MaxButtonSize");
    // The current values are the fallbacks, so a reload keeps what code has set where the skin is
    // silent.
    min_ = get_raw_int(u"Min", min_);
    max_ = get_raw_int(u"Max", max_);
    page_ = get_raw_int(u"Page", page_);
    settle(position_);
}

void ControlScrollBar::set_position(int position) {
    if (position != position_) settle(position);
}

void ControlScrollBar::set_range(int min, int max) {
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    invalidate();
    settle(position_);
}

void ControlScrollBar::set_page(int page) {
    if (page == page_) return;
    page_ = page;
    settle(position_);
}

// The order matters: the maximum is raised to the minimum first, then the page is cut to the
// range, so the last clamp has a valid upper limit. With a range of 0 to 100 and a page of 25, a
// position of 90 becomes 75. The handler is called last and sees values that agree.
void ControlScrollBar::settle(std::int64_t position) {
    max_ = std::max(max_, min_);
    page_ = static_cast<int>(std::clamp<std::int64_t>(page_, 0, range()));
    const int old_position = position_;
    position_ = static_cast<int>(std::clamp<std::int64_t>(position, min_, max_ - page_));
    apply_bounds();
    if (position_ != old_position) on_scroll();
}

void ControlScrollBar::do_action(const Button& part) {
    // Widened so that a step near the limits of int cannot overflow before settle() clamps it.
    const std::int64_t position = position_;
    if (&part == &start_button_) return settle(position - line_step);
    if (&part == &end_button_) return settle(position + line_step);
    if (&part == &space_before_) return settle(position - page_);
    if (&part == &space_after_) return settle(position + page_);
}

void ControlScrollBar::drag_track(const Button& part, Point corner) {
    // Each pressed button reports its moves here, but only the thumb follows the pointer.
    if (&part != &thumb_) return;
    const double offset = along(axis_, corner) - channel().start;
    const double share = travel() == 0 ? 0.0 : std::clamp(offset / travel(), 0.0, 1.0);
    // With a range of 0 to 100 and a travel of 160, a thumb dragged 40 into the channel gives 25.
    // The far end gives 100, which settle() cuts by one page.
    settle(min_ + static_cast<std::int64_t>(static_cast<double>(range()) * share));
}

Span ControlScrollBar::channel() const {
    const Span bar = get_bounds().on(axis_);
    return {bar.start + start_length_, bar.length - start_length_ - end_length_};
}

int ControlScrollBar::travel() const {
    const Point smallest_thumb = thumb_.get_looks().normal.picture.get_border_size();
    return channel().length - limit_coordinate(along(axis_, smallest_thumb));
}

void ControlScrollBar::set_bounds(Point position, Point size) {
    move_without_layout(position, size);
    const Span bar = get_bounds().on(axis_);
    const auto put = [&](Button& part, int start, int end) {
        const Bounds bounds =
            bar.length > 0 ? get_bounds().with(axis_, {start, end - start}) : Bounds{};
        part.set_bounds(bounds.position, bounds.size);
    };

    const auto whole = static_cast<double>(range());
    const double share_before = whole == 0 ? 0.0 : (static_cast<double>(position_) - min_) / whole;
    // An empty range counts as wholly shown, so the thumb fills the channel.
    const double share_shown = whole == 0 ? 1.0 : page_ / whole;
    // Negative when the channel is shorter than the smallest thumb; with 0 the thumb takes the
    // whole channel.
    const int free = std::max(travel(), 0);
    const Span middle = channel();
    const int thumb_start = middle.start + static_cast<int>(free * share_before);
    // Measured from the far end, so the thumb touches it exactly at the last position. With a
    // travel of 160, a channel of 170, and a quarter before and a quarter shown, the thumb runs
    // from 40 to 90.
    const int thumb_end = middle.end() - static_cast<int>((1 - share_before - share_shown) * free);

    put(start_button_, bar.start, middle.start);
    put(space_before_, middle.start, thumb_start);
    put(thumb_, thumb_start, thumb_end);
    put(space_after_, thumb_end, middle.end());
    put(end_button_, middle.end(), bar.end());
}

// Runs while the bar's own members are still being built, so it may use only what the bar's base
// classes provide.
ControlScrollBar::Button::Button(ControlScrollBar& bar, std::u16string_view kind_key)
    : ControlButton(*bar.get_container(), bar.get_string(kind_key), ControlMode::by_kind),
      bar_(bar), kind_key_(kind_key) {
    set_want_focus(false);
}

void ControlScrollBar::Button::load_properties() {
    // Looked up again before the base class reads its properties, since a reload may have changed
    // the kind.
    set_kind(bar_.get_string(kind_key_));
    ControlButton::load_properties();
}

void ControlScrollBar::Button::on_left_down(Point point, bool double_click) {
    ticks_until_repeat_ = ticks_before_repeat;
    start_timer(repeat_seconds);
    grab_offset_ = point - get_position();
    ControlButton::on_left_down(point, double_click);
    bar_.do_action(*this);
}

void ControlScrollBar::Button::on_own_timer() {
    if (!is_pressed()) return;
    // Five ticks count down and the sixth acts, so repeats begin about 0.6 seconds after the press
    // and then come every 0.1.
    if (ticks_until_repeat_ > 0) {
        --ticks_until_repeat_;
    } else if (is_enabled()) {
        bar_.do_action(*this);
    }
}

void ControlScrollBar::Button::on_mouse_move(Point point) {
    ControlButton::on_mouse_move(point);
    // Gives the corner the button would have if it moved with the pointer. A thumb at 40 grabbed
    // at 47 keeps an offset of 7, so a pointer at 57 asks for 50.
    if (is_pressed()) bar_.drag_track(*this, point - grab_offset_);
}

void ControlScrollBar::Button::on_left_up(Point point, bool double_click) {
    stop_timer();
    ControlButton::on_left_up(point, double_click);
}

} // namespace tessel

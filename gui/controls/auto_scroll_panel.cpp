/*
 * Shares a panel's area between a content control and up to two scroll bars. layout() decides
 * which bars show and stores the view that is left, and place_scroll_bars() works from that stored
 * view, so it has to come second. The sizes and borders both use are read from the skin at
 * construction and again at each reload.
 */
#include "gui/controls/auto_scroll_panel.h"

namespace tessel {

ControlPanelAutoScroll::ControlPanelAutoScroll(Container& parent, std::u16string_view name,
                                               ControlMode mode)
    : ControlPanel(parent, name, mode), vertical_bar_(*get_container(), get_string(u"KindScroll")),
      horizontal_bar_(*get_container(), get_string(u"KindHScroll")) {
    vertical_bar_.set_want_focus(false);
    horizontal_bar_.set_want_focus(false);
    read_properties();
}

void ControlPanelAutoScroll::load_properties() {
    vertical_bar_.set_kind(get_string(u"KindScroll"));
    horizontal_bar_.set_kind(get_string(u"KindHScroll"));
    ControlPanel::load_properties();
    read_properties();
}

void ControlPanelAutoScroll::read_properties() {
    bar_thickness_.x = get_int(u"ScrollWidth");
    // The width is the fallback: a skin with only a ScrollWidth of 13 gets a horizontal bar 13
    // high.
    bar_thickness_.y = get_int(u"ScrollHeight", bar_thickness_.x);
    border_ = get_insets(u"Border");
    bar_border_ = get_insets(u"ScrollBorder");
}

void ControlPanelAutoScroll::layout(Control& content, Point content_size) {
    view_ = border_.inside(get_bounds());
    const Point room = view_.size;
    const Point taken = bar_thickness_ + bar_border_.total();

    // Either bar takes room that may make the other one necessary.
    bool vertical = room.y < content_size.y;
    // With room for 100x100, bars that take 10 and content of 95x120, the vertical bar leaves a
    // width of 90, so the horizontal one is needed too.
    const bool horizontal = room.x - (vertical ? taken.x : 0) < content_size.x;
    // The reverse case: content of 120x95 needs the horizontal bar first, which leaves a height of
    // 90. No third check is needed, since both bars are then on.
    if (horizontal && room.y - taken.y < content_size.y) vertical = true;

    view_.size -= {vertical ? taken.x : 0, horizontal ? taken.y : 0};
    content.set_bounds(view_.position, view_.size);
    vertical_bar_.set_visible(vertical);
    horizontal_bar_.set_visible(horizontal);
}

void ControlPanelAutoScroll::place_scroll_bars() {
    const auto place_beyond_view = [&](ControlScrollBar& bar, Axis across) {
        // If the view ends at 90, with a border of 1 before a bar 8 thick, the bar starts at 91.
        const Span beside{view_.on(across).end() + along(across, bar_border_.min),
                          along(across, bar_thickness_)};
        const Bounds bounds = bar_border_.inside(view_).with(across, beside);
        bar.set_bounds(bounds.position, bounds.size);
    };
    place_beyond_view(vertical_bar_, Axis::x);
    place_beyond_view(horizontal_bar_, Axis::y);
}

} // namespace tessel

/*
 * Lays out and paints a text inside a border, over a picture. wrap() turns the text into stored
 * lines and a wanted size, and painting works from those lines without breaking the text again.
 * Wrapping therefore has to follow a change of text or skin; after a reload it happens twice, the
 * second time when the next bounds arrive.
 */
#include "gui/controls/frame.h"

#include "gui/controls/line_breaking.h"
#include "gui/paint/canvas.h"

#include <utility>

namespace tessel {

ControlFrame::ControlFrame(Container& parent, std::u16string_view name, ControlMode mode)
    : Control(parent, name, mode) {
    set_want_focus(false);
    read_properties();
}

void ControlFrame::load_properties() {
    Control::load_properties();
    read_properties();
    wrap_at_next_layout_ = true;
}

void ControlFrame::read_properties() {
    border_ = get_insets(u"Border");
    alignment_ = read_alignment(*this);
    // The earlier picture and colour serve as defaults, but the font starts from a fresh one.
    look_ = read_look(*this, u"Normal", {look_.picture, Font(), look_.color});
    text_ = get_string(u"Text", text_);
    wraps_ = get_flag(u"Wrap");
    auto_size_ = get_flag(u"AutoSize");
    ellipsis_ = get_flag(u"Ellipsis");
    // Must come last: wrap() uses the border, the font and the flags read above. During
    // construction this call reaches ControlFrame's own wrap(), not an override in a derived
    // class.
    wrap(text_);
}

void ControlFrame::set_text(std::u16string_view text) {
    if (text == text_) return;
    text_ = text;
    wrap(text_);
    invalidate();
}

void ControlFrame::set_bounds(Point position, Point size) {
    Control::set_bounds(position, size);
    // Needs the new bounds, so it follows the base call. The exchange clears the flag, which keeps
    // later resizes from wrapping again.
    if (std::exchange(wrap_at_next_layout_, false)) wrap(text_);
}

void ControlFrame::wrap(std::u16string_view text) {
    const int width = border_.inside(get_bounds()).size.x;
    // Without wrapping there is exactly one line, even for an empty text.
    const auto lines = wraps_ ? break_into_lines(text, look_.font, width) : std::vector{text};
    lines_ = {lines.begin(), lines.end()};
    // Without auto-size just the border counts. With it, a text of 100 by 20 in a border of 4 at
    // the sides and 2 above and below asks for 108 by 24.
    text_size_ = (auto_size_ ? measure_lines() : Point{}) + border_.total();
}

// The widest line sets the width and the heights add up: lines of 30 by 10 and 50 by 10 give 50 by
// 20.
Point ControlFrame::measure_lines() const {
    Point extent;
    for (const std::u16string& line : lines_) {
        const Point size = measure(line);
        extent = limit_point({std::max(extent.x, size.x), extent.y + size.y});
    }
    return extent;
}

void ControlFrame::paint(Canvas& canvas, const Bounds& clip) {
    look_.picture.paint(canvas, get_position(), get_size());
    if (lines_.size() == 1) {
        paint_single_line(canvas);
    } else {
        paint_lines(canvas);
    }
    Control::paint(canvas, clip);
}

void ControlFrame::paint_single_line(Canvas& canvas) const {
    Bounds box = border_.inside(get_bounds());
    if (alignment_.vertical == VAlignment::center) {
        // What the two margins have in common does not move the middle, and would cut a tall font.
        const int common = std::min(border_.min.y, border_.max.y);
        box.position.y -= common;
        box.size.y += 2 * common;
    }
    draw_line(canvas, lines_.front(), box, alignment_.vertical);
}

void ControlFrame::paint_lines(Canvas& canvas) const {
    const ClipScope clip(canvas, get_position(), get_size());
    const Bounds inner = border_.inside(get_bounds());
    const int bottom = inner.on(Axis::y).end();
    const int text_height = measure_lines().y;

    int top = inner.position.y;
    if (alignment_.vertical == VAlignment::center) {
        top += std::max((get_size().y - text_height) / 2, 0);
    } else if (alignment_.vertical == VAlignment::bottom) {
        // For a text taller than the box this lies above it; the clip then cuts the first lines
        // and the last ones stay in sight.
        top = bottom - text_height;
    }

    for (const std::u16string& line : lines_) {
        const int height = measure(line).y;
        // A line is drawn only if it fits whole. With 50 pixels and lines of 20, the third finds
        // 10 left, so a "…" is drawn instead and the loop ends.
        if (bottom - top < height) {
            const Bounds band = inner.with(Axis::y, {bottom - height, height});
            look_.font.draw(canvas, look_.color, u"…", band.position, band.size,
                            alignment_.horizontal, VAlignment::top);
            break;
        }
        draw_line(canvas, line, inner.with(Axis::y, {top, bottom - top}), VAlignment::top);
        top += height;
    }
}

void ControlFrame::draw_line(Canvas& canvas, std::u16string_view line, const Bounds& box,
                             VAlignment vertical) const {
    // A line that wrapping has made exactly as wide as the box must not lose its end.
    const bool fits = wraps_ && measure(line).x <= box.size.x;
    const auto draw = ellipsis_ && !fits ? &Font::draw_ellipsis : &Font::draw;
    (look_.font.*draw)(canvas, look_.color, line, box.position, box.size, alignment_.horizontal,
                       vertical);
}

} // namespace tessel

#pragma once

#include "gui/controls/look.h"
#include "gui/core/control.h"

#include <vector>

namespace tessel {

/// A label: a text on a picture. Taps go through it to what lies underneath.
class ControlFrame : public Control {
public:
    ControlFrame(Container& parent, std::u16string_view name,
                 ControlMode mode = ControlMode::by_id);

    const std::u16string& get_text() const { return text_; }
    /// Wraps the text at the frame's present width. Resizing the frame does not wrap it again.
    void set_text(std::u16string_view text);
    const std::vector<std::u16string>& get_lines() const { return lines_; }

    void paint(Canvas& canvas, const Bounds& clip) override;
    bool hit_test(Point) const override { return false; }
    Point get_skin_size() const override { return max_point(text_size_, Control::get_skin_size()); }
    void set_bounds(Point position, Point size) override;
    void load_properties() override;

protected:
    virtual void wrap(std::u16string_view text);

private:
    void read_properties();
    Point measure(std::u16string_view line) const { return limit_point(look_.font.measure(line)); }
    Point measure_lines() const;
    void paint_single_line(Canvas& canvas) const;
    void paint_lines(Canvas& canvas) const;
    void draw_line(Canvas& canvas, std::u16string_view line, const Bounds& box,
                   VAlignment vertical) const;

    Insets border_;
    ButtonLook look_;
    Alignment alignment_;
    bool wraps_ = false;
    bool auto_size_ = false;
    bool ellipsis_ = false;

    std::u16string text_;
    std::vector<std::u16string> lines_;
    Point text_size_;
    /// A reload comes before the layout for the new skin, so it wraps at the old skin's width.
    bool wrap_at_next_layout_ = false;
};

} // namespace tessel

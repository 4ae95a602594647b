#pragma once

#include "gui/controls/button.h"
#include "gui/controls/panel.h"

namespace tessel {

/// A scroll bar made of five buttons. Its position stays between the range's minimum and its
/// maximum less one page, and every change of it reaches the parent as on_scroll().
class ControlScrollBar : public ControlPanel {
public:
    ControlScrollBar(Container& parent, std::u16string_view name,
                     ControlMode mode = ControlMode::by_kind);

    int get_scroll_position() const { return position_; }
    void set_position(int position);
    void set_range(int min, int max);
    int get_page() const { return page_; }
    /// A page larger than the range is cut to it, so set the range first.
    void set_page(int page);

    using ControlPanel::on_scroll;
    virtual void on_scroll() { on_scroll(*this); }
    void set_bounds(Point position, Point size) override;
    void load_properties() override;

private:
    /// Acts when it is pressed and, after a pause, again and again while it is held.
    class Button final : public ControlButton {
    public:
        Button(ControlScrollBar& bar, std::u16string_view kind_key);

        void load_properties() override;
        void on_left_down(Point point, bool double_click) override;
        void on_own_timer() override;
        void on_mouse_move(Point point) override;
        void on_left_up(Point point, bool double_click) override;
        using ControlButton::on_click;
        void on_click(const ClickEvent&) override {}

    private:
        ControlScrollBar& bar_;
        const std::u16string_view kind_key_;
        Point grab_offset_;
        int ticks_until_repeat_ = 0;
    };

    void read_properties();
    std::int64_t range() const { return std::int64_t{max_} - min_; }
    /// Brings range, page and position into agreement, and shows the result.
    void settle(std::int64_t position);
    void do_action(const Button& part);
    void drag_track(const Button& part, Point corner);
    /// What the two end buttons leave of the bar.
    Span channel() const;
    /// The channel less the smallest thumb that the skin's picture can make.
    int travel() const;

    Button start_button_{*this, u"KindMin"};
    Button end_button_{*this, u"KindMax"};
    Button space_before_{*this, u"KindSpace"};
    Button space_after_{*this, u"KindSpace"};
    Button thumb_{*this, u"KindTrack"};

    Axis axis_ = Axis::x;
    int start_length_ = 0;
    int end_length_ = 0;
    int min_ = 0;
    int max_ = 0;
    int page_ = 1;
    int position_ = 0;
};

} // namespace tessel

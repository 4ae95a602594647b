#pragma once

#include "gui/core/container.h"
#include "gui/core/control.h"

namespace tessel {

/// A control that holds other controls, laid out by the skin form that its "FormTemplate" names.
/// Give them `*get_container()` as their parent. Their events travel up through the panel.
class ControlPanel : public Control {
public:
    /// The content is read from `properties`, or from the parent's when that is null.
    ControlPanel(Container& parent, std::u16string_view name, ControlMode mode = ControlMode::by_id,
                 Properties* properties = nullptr);

    Container* get_container() final { return &container_; }

    void load_properties() override;
    void set_bounds(Point position, Point size) override;
    Point get_skin_size() const override;
    void paint(Canvas& canvas, const Bounds& clip) override;
    /// Without a background image, a panel is hit only where one of its children is.
    bool hit_test(Point point) const override;
    void on_timer(int id) override;

    void on_child_focused() override { take_focus(); }
    void on_focus_gained() override;
    void on_focus_lost() override;

    // The rest just goes on to the container.
    bool owns_native_focus() const override { return container_.owns_native_focus(); }
    void on_show_changed(bool shown) override { container_.set_visible(shown); }
    void on_enable_changed(bool enabled) override { container_.set_enabled(enabled); }
    bool wants_gestures(Point point) const override { return container_.wants_gestures(point); }
    void on_mouse_move(Point point) override { container_.mouse_move(point); }
    void on_mouse_leave() override { container_.mouse_leave(); }
    void on_left_down(Point point, bool twice) override { container_.left_down(point, twice); }
    void on_left_up(Point point, bool twice) override { container_.left_up(point, twice); }
    void on_right_down(Point point, bool twice) override { container_.right_down(point, twice); }
    void on_right_up(Point point, bool twice) override { container_.right_up(point, twice); }
    void on_middle_down(Point point, bool twice) override { container_.middle_down(point, twice); }
    void on_middle_up(Point point, bool twice) override { container_.middle_up(point, twice); }
    void on_mouse_wheel(Point point, int steps) override { container_.mouse_wheel(point, steps); }
    bool on_char(std::u16string_view text) override { return container_.on_char(text); }
    bool on_key_down(Key key) override { return container_.on_key_down(key); }
    bool on_key_up(Key key) override { return container_.on_key_up(key); }

protected:
    /// For the set_bounds() of a panel that places its children itself.
    void move_without_layout(Point position, Point size);

private:
    void read_background();

    Container container_;
    Picture background_;
};

} // namespace tessel

#pragma once

#include "gui/core/control.h"

namespace tessel {

/// Shows a position from 0 to 1. Pressing or dragging on it reports the position pointed at as
/// on_seek(), and leaves it to the parent to set that.
class ControlProgressBase : public Control {
public:
    double get_progress() const { return position_; }
    /// A change reaches the parent as on_value_changed().
    void set_position(double position);
    /// An empty range gives 0.
    void set_position_in_range(double min, double max, double value);

    void on_left_down(Point point, bool double_click) override;
    void on_mouse_move(Point point) override;
    void on_left_up(Point, bool) override { dragging_ = false; }
    void load_properties() override;

protected:
    ControlProgressBase(Container& parent, std::u16string_view name, ControlMode mode);

    virtual void notify_drag(double position) { on_seek(*this, position); }
    virtual void notify_changed() { on_value_changed(*this); }
    virtual double position_from_point(Point point) const = 0;

    const Picture& background() const { return background_; }
    const Picture& thumb() const { return is_enabled() ? thumb_ : disabled_thumb_; }

private:
    void read_properties();

    Picture background_;
    Picture thumb_;
    Picture disabled_thumb_;
    double position_ = 0;
    bool dragging_ = false;
};

/// A straight progress bar or slider, filled from one edge up to its thumb.
class ControlProgress : public ControlProgressBase {
public:
    ControlProgress(Container& parent, std::u16string_view name,
                    ControlMode mode = ControlMode::by_id);

    void paint(Canvas& canvas, const Bounds& clip) override;
    void load_properties() override;

protected:
    double position_from_point(Point point) const override;

private:
    struct Direction {
        Axis axis;
        bool backwards; ///< From the right or the bottom.
    };

    void read_properties();

    /// Nothing when the skin's "Orientation" is none of the four.
    std::optional<Direction> direction_;
    Picture fill_;
    int thumb_length_ = 0;
};

} // namespace tessel

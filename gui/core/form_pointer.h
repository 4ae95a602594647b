#pragma once

#include "gui/paint/point.h"

namespace tessel {

class Form;

/// Hands the stylus of a form's window to the form. Every press gets exactly one release, also
/// when the window loses the capture in between.
class FormPointer {
public:
    explicit FormPointer(Form& form) : form_(form) {}

    /// A left press, or a right click when it turns out to be a tap-and-hold.
    void on_down(Point point);
    void on_double_click(Point point) { press(point, true); }
    void on_up(Point point);
    void on_capture_changed();

private:
    void press(Point point, bool double_click);
    void release_if_held();

    Form& form_;
    bool held_ = false;
    bool double_click_ = false;
    Point release_point_;
};

} // namespace tessel

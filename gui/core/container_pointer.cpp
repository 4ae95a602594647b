/*
 * Routes pointer input to one child at a time. With no press under way, moves go to the topmost
 * child under the pointer if it is enabled. A press makes that child the capture_, which then
 * receives the input wherever the pointer is, until the last held button is released or the press
 * is cancelled.
 */
#include "gui/core/container.h"

#include <algorithm>
#include <utility>

namespace tessel {

namespace {

// The entries of the table below must keep the order of MouseButton, whose value also indexes
// held_. A call through these pointers is virtual and reaches overrides.
struct ButtonHandlers {
    void (Control::*press)(Point, bool);
    void (Control::*release)(Point, bool);
};

/// By MouseButton.
constexpr ButtonHandlers button_handlers[] = {
    {&Control::on_left_down, &Control::on_left_up},
    {&Control::on_middle_down, &Control::on_middle_up},
    {&Control::on_right_down, &Control::on_right_up},
};

} // namespace

Control* Container::child_at(Point point) const {
    // Searches backward because the list runs from the bottom to the top. A disabled child is
    // found too, and so shields those beneath it.
    const auto topmost = std::find_if(children_.rbegin(), children_.rend(), [&](Control* child) {
        return child->is_shown() && child->hit_test(point);
    });
    return topmost == children_.rend() ? nullptr : *topmost;
}

bool Container::wants_gestures(Point point) const {
    const Control* child = child_at(point);
    return child && child->wants_gestures(point);
}

bool Container::set_hover(Control* control) {
    // Stored first, so that is_hovered() is already false for the old control in on_mouse_leave().
    Control* const old = std::exchange(hover_, control);
    if (old && old != control) {
        old->on_mouse_leave();
        old->invalidate();
    }
    const bool entered = control && control != old;
    if (entered) {
        control->on_mouse_enter();
        control->invalidate();
    }
    (hover_ ? hover_->get_cursor() : Cursor()).apply();
    return entered;
}

void Container::mouse_move(Point point) {
    last_pointer_ = point;
    if (!capture_) {
        Control* child = child_at(point);
        set_hover(child && child->is_enabled() ? child : nullptr);
    }
    if (Control* target = capture_ ? capture_ : hover_) target->on_mouse_move(point);
}

void Container::mouse_leave() {
    if (!capture_) set_hover(nullptr);
}

void Container::mouse_wheel(Point point, int steps) {
    if (Control* target = capture_ ? capture_ : child_at(point)) {
        target->on_mouse_wheel(point, steps);
    }
}

// A handler may run a modal loop or destroy the container, so a press and a release settle the
// container's own state first and call the control last.

void Container::press(MouseButton button, Point point, bool double_click) {
    last_pointer_ = point;
    // A second button pressed during a capture goes to the captured control, not to the one under
    // the pointer.
    if (!capture_) capture_child_at(point);
    if (!capture_) return;
    const auto index = static_cast<std::size_t>(button);
    held_[index] = true;
    (capture_->*button_handlers[index].press)(point, double_click);
}

void Container::release(MouseButton button, Point point, bool double_click) {
    last_pointer_ = point;
    Control* const pressed = capture_;
    if (!pressed) return;
    const auto index = static_cast<std::size_t>(button);
    held_[index] = false;
    // With left and right held, releasing left keeps the capture and releasing right ends it.
    if (std::ranges::count(held_, true) == 0) capture_ = nullptr;
    (pressed->*button_handlers[index].release)(point, double_click);
}

void Container::capture_child_at(Point point) {
    Control* child = child_at(point);
    if (!child) return;
    set_hover(child->is_enabled() ? child : nullptr);
    // Taken from hover_, not child: it is null for a disabled child, and also if a handler in
    // set_hover() destroyed the child.
    capture_ = hover_;
    if (capture_ && capture_->can_focus()) set_focus(capture_);
}

void Container::cancel_press_on(const Control& child) {
    if (capture_ == &child) cancel_capture(nowhere);
}

void Container::cancel_capture(Point point) {
    // Cleared before the handlers run, so that they find no press left to cancel. Every button
    // gets a release, held or not, and pressed is tested before each because a handler may destroy
    // the control.
    const WeakRef pressed(std::exchange(capture_, nullptr));
    held_ = {};
    for (const ButtonHandlers& handlers : button_handlers) {
        if (pressed) (pressed.get()->*handlers.release)(point, false);
    }
}

} // namespace tessel

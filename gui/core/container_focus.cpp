/*
 * Moves the focus among a container's children and tells them of it while the container is active.
 * An inactive container just records the choice, and set_active() reports it to the child later.
 * Keys go to the focused child first, and Tab, Up and Down move the focus if it leaves them
 * unused.
 */
#include "gui/core/container.h"

#include <algorithm>
#include <iterator>

namespace tessel {

void Container::set_focus(Control* control) {
    if (control == focus_) return;
    // Told before focus_ changes, so has_focus() is still true for the old control.
    if (active_ && focus_) focus_->on_focus_lost();
    focus_ = control;
    if (active_ && focus_) focus_->on_focus_gained();
}

void Container::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active && !focus_) focus_next(FocusDirection::forward);
    if (!focus_) return;
    if (active) {
        focus_->on_focus_gained();
    } else {
        focus_->on_focus_lost();
    }
}

// With tab orders 1, 2 and 3, going forward from 3 focuses 1 and returns false. If the focus is on
// no stop, as with a control just hidden, the first stop takes it and the result is true.
bool Container::focus_next(FocusDirection direction) {
    std::vector<Control*> stops;
    std::ranges::copy_if(children_, std::back_inserter(stops), [](const Control* child) {
        return child->can_focus() && child->is_shown() && child->is_enabled();
    });
    if (stops.empty()) {
        set_focus(nullptr);
        return false;
    }
    std::ranges::stable_sort(stops, {}, &Control::get_tab_order);
    if (direction == FocusDirection::backward) std::ranges::reverse(stops);

    const bool wraps = focus_ == stops.back();
    const auto current = std::ranges::find(stops, focus_);
    set_focus(wraps || current == stops.end() ? stops.front() : *std::next(current));
    return !wraps;
}

bool Container::on_key_down(Key key) {
    const WeakRef alive(this);
    if (focus_ && focus_->on_key_down(key)) return true;
    // The handler may have destroyed the container; true tells the caller to stop here.
    if (!alive) return true;

    if (key == Key::tab && !is_modifier_down(Key::ctrl) && !is_modifier_down(Key::alt)) {
        key = is_modifier_down(Key::shift) ? Key::up : Key::down;
    }
    if (key == Key::down) return focus_next(FocusDirection::forward);
    if (key == Key::up) return focus_next(FocusDirection::backward);
    return false;
}

} // namespace tessel

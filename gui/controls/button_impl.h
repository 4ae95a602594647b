#pragma once

#include "base/liba/nocopy.h"
#include "gui/core/events.h"

#include <memory>
#include <string>

namespace tessel {

class ControlButtonBase;

/// How much of a button is on its form.
enum class Presence {
    none, ///< Neither painted nor hit.
    drawn,
    focusable, ///< Drawn too.
};

/// What a button's action comes to on this device: a button on the form, the window's title, a
/// soft key or the OK button of the title bar. This class is the plain button and adds nothing.
/// A button makes a new one each time it reads the skin.
class ControlButtonImpl : liba::Nocopy {
public:
    ControlButtonImpl(ControlButtonBase& owner, Presence presence)
        : owner_(owner), presence_(presence) {}
    virtual ~ControlButtonImpl() = default;

    bool is_drawn() const { return presence_ != Presence::none; }
    bool is_focusable() const { return presence_ == Presence::focusable; }

    virtual void on_text_changed(const std::u16string& /*text*/) {}
    virtual void on_show_changed(bool /*shown*/) {}
    virtual void on_enable_changed(bool /*enabled*/) {}
    virtual void on_checked_changed(bool /*checked*/) {}
    /// Comes before the button's parent hears of the click.
    virtual void on_click(const ClickEvent&) {}
    virtual void on_left_down(Point, bool /*double_click*/) {}
    virtual void on_mouse_move(Point) {}
    virtual void on_left_up(Point, bool /*double_click*/) {}

protected:
    ControlButtonBase& owner() const { return owner_; }

private:
    ControlButtonBase& owner_;
    Presence presence_;
};

/// For the button's action and this kind of device. Never null.
std::unique_ptr<ControlButtonImpl> create_button_impl(ControlButtonBase& button);

} // namespace tessel

#pragma once

#include "platform/host/host.h"
#include "platform/windows/messages.h"

#include <map>
#include <optional>
#include <set>

namespace platform {

struct ShellState;

/// Gives each piece of the user's input to the shell, or posts it to a window. It runs none of
/// the program's code, save when a tap activates a window.
class InputRouter {
public:
    explicit InputRouter(ShellState& shell) : shell_(shell) {}

    void route(const InputEvent& event);

    /// After a CloseEvent, closes what is in front. False when there is nothing to do.
    bool go_on_closing();

    bool is_down(int key) const { return keys_down_.contains(key); }
    bool is_pen_down() const { return pen_ != Pen::up; }
    const std::u16string& composed_text() const { return composed_text_; }

private:
    /// How a press reached a window. Its release follows the same way, so that the key that
    /// closes a menu does not also act on the window underneath.
    enum class Delivery { none, as_key, as_hot_key };
    enum class Pen { up, on_window, on_bar, on_ok_button, elsewhere, ignored };

    void on(const KeyEvent& event);
    void on(const TextEvent& event);
    void on(const PointerEvent& event);
    void on(RotateEvent);
    void on(CloseEvent);

    Delivery take_press(int key);
    void deliver(const KeyEvent& event, Delivery delivery);
    void press_ok_button();

    void begin_stroke(const PointerEvent& press);
    bool has_scene_changed() const;
    Pen pen_target_at(POINT point) const;
    void point_at_bar(const PointerEvent& event);
    void point_at_window(const PointerEvent& event);

    ShellState& shell_;
    std::map<int, Delivery> keys_down_;
    std::u16string composed_text_;
    Pen pen_ = Pen::up;
    int scene_at_press_ = 0;
    std::optional<int> pressed_button_;
    bool closing_ = false;
    std::set<HWND> asked_to_close_;
};

} // namespace platform

#pragma once

#include "platform/windows/internal/window.h"

#include <list>
#include <map>

namespace platform {

struct WindowClass {
    UINT style = 0;
    WNDPROC procedure = nullptr;
};

/// The device's windows and classes. A message's handler may do anything to them, so no
/// `Window*` is kept across a send, or across an operation here that sends.
class WindowList {
public:
    static HWND new_handle();

    bool add_class(std::u16string_view name, const WindowClass& window_class);
    const WindowClass* find_class(std::u16string_view name) const;

    /// The new window is hidden and at the front.
    Window& add(const WindowIdentity& identity, const WindowClass& window_class);
    void remove(HWND handle);

    Window* find(HWND handle);
    Window* find_at(POINT point);
    /// From front to back.
    std::list<Window>& all() { return windows_; }
    std::vector<HWND> handles(const std::function<bool(const Window&)>& wanted) const;

    HWND active() const { return active_; }
    /// The active window, provided that it is enabled.
    Window* input_target();
    /// Brings a window to the front and tells both it and the one that was active.
    void activate(HWND handle);
    /// Finds another window to be active in place of one that has been hidden.
    void pass_activation_on(const Window& hidden);

    HWND capture() const { return capture_; }
    void set_capture(HWND handle);

    /// Counts the times that something else has come under the user's pointer: another window or
    /// menu, other buttons on the bar, or what a program reports by note_scene_change().
    int scene() const { return scene_; }
    void change_scene() { ++scene_; }

    /// Notes a part of the screen that has to be composed again.
    void add_damage(const RECT& area) { damage_ = bounding(damage_, area); }
    RECT take_damage() { return std::exchange(damage_, {}); }

private:
    void raise(HWND handle);

    std::map<std::u16string, WindowClass> classes_;
    std::list<Window> windows_;
    HWND active_{};
    HWND capture_{};
    int scene_ = 0;
    RECT damage_;
};

/// Null for a stale handle, without a device and off the window thread.
Window* find_window(HWND handle);

} // namespace platform

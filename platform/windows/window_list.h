#pragma once

#include "platform/graphics/handles.h"
#include "platform/graphics/surface.h"
#include "platform/windows/switchboard.h"
#include "platform/windows/window.h"

#include <list>
#include <map>

namespace platform {

struct WindowClass {
    UINT style = 0;
    WNDPROC procedure = nullptr;
};

struct Window : WindowIdentity {
    UINT class_style = 0;
    WNDPROC procedure = nullptr;
    std::u16string title;
    RECT rect;
    bool visible = false;
    bool enabled = true;
    bool knows_its_size = false;
    bool being_destroyed = false;
    bool has_ok_button = false;

    RECT invalid;
    /// What has been painted, each pixel at its place on the screen. So it is the screen's size,
    /// however large the window claims to be.
    Surface pixels;
    OwnedDC paint_context;

    RECT client_rect() const { return {0, 0, rect.width(), rect.height()}; }
    bool is_on_screen() const { return top_level && visible; }
    bool needs_paint() const { return is_on_screen() && !invalid.empty(); }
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

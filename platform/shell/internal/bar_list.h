#pragma once

#include "platform/shell/internal/menu_bar.h"
#include "platform/shell/internal/shell_view.h"
#include "platform/shell/menu_bar.h"

#include <map>
#include <optional>

namespace platform {

struct ShellState;

/// The menu bars behind the bar windows, and how the user works the one that shows.
class BarList {
public:
    explicit BarList(ShellState& shell) : shell_(shell) {}

    void add(HWND window, MenuBar bar) { bars_.emplace(window, std::move(bar)); }
    void remove(HWND window) { bars_.erase(window); }
    MenuBar* find(HWND window);

    /// The active window's bar, unless it is hidden.
    HWND shown() const;
    MenuBarView view() const;

    /// The left key works the first button and the right key the second, or offers a menu of all
    /// the others. False when there is no such button.
    bool press_soft_key(int key);
    std::optional<int> button_at(POINT point) const;
    void highlight(std::optional<int> button);
    void press(int button);

    /// A bar posts these to itself, so that its menus run from the program's message loop.
    static constexpr UINT open_drop_down_message = WM_USER + 1000;
    static constexpr UINT open_button_list_message = WM_USER + 1001;
    void open_drop_down(HWND window, int button);
    void open_button_list(HWND window);

private:
    ShellState& shell_;
    std::map<HWND, MenuBar> bars_;
};

} // namespace platform

#pragma once

#include "platform/graphics/geometry.h"

#include <optional>
#include <string>
#include <vector>

// What the shell shows, laid out in screen coordinates. The shell is drawn from these records and
// taps are matched against them.
namespace platform {

struct TitleBarView {
    RECT area;
    std::u16string title;
    std::optional<RECT> ok_button;

    bool operator==(const TitleBarView&) const = default;
};

struct BarButtonView {
    RECT area;
    std::u16string caption;
    bool enabled = false;
    bool separator = false;
    bool highlighted = false;

    bool operator==(const BarButtonView&) const = default;
};

struct MenuBarView {
    RECT area;
    bool soft_keys = false; ///< Two halves, and not a row of buttons.
    std::vector<BarButtonView> buttons;

    bool operator==(const MenuBarView&) const = default;
};

struct MenuRowView {
    RECT area; ///< Outside the pop-up when scrolled out of sight.
    std::u16string caption;
    std::u16string shortcut;
    bool enabled = false;
    bool checked = false;
    bool has_sub_menu = false;
    bool separator = false;
    bool highlighted = false;

    bool operator==(const MenuRowView&) const = default;
};

struct PopupView {
    RECT area;
    RECT rows_area; ///< Less than the area by the arrows of a menu that scrolls.
    std::vector<MenuRowView> rows;

    bool operator==(const PopupView&) const = default;
};

struct MessageBoxView {
    RECT area;
    std::u16string caption;
    std::u16string text;
    RECT caption_area;
    RECT text_area;
    RECT whole_text; ///< Taller than the text area when the text scrolls.
    RECT ok_button;

    bool operator==(const MessageBoxView&) const = default;
};

struct ShellView {
    TitleBarView title_bar;
    MenuBarView menu_bar;
    std::optional<RECT> input_panel;
    std::vector<PopupView> popups; ///< A menu, then its open sub-menus.
    std::optional<MessageBoxView> message_box;
    std::optional<POINT> held_point; ///< Where a tap may be turning into a tap-and-hold.

    bool operator==(const ShellView&) const = default;
};

} // namespace platform

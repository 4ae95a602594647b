#pragma once

#include <optional>
#include <string_view>

namespace tessel {

/// What a skin says a button is for. Each kind of device has its own way to provide that.
enum class ControlAction {
    nothing,
    caption,
    border_left,
    border_right,
    border_bottom,
    border_top,
    corner_bottom_left,
    corner_bottom_right,
    corner_top_left,
    corner_top_right,
    button_close,
    button_minimize,
    button_maximize,
    button_sysmenu,
    button_ok,
    button_cancel,
    button_yes,
    button_no_menu,
};

/// By the exact names that skins use, such as "BUTTON_OK".
std::optional<ControlAction> parse_action(std::u16string_view name);
std::u16string_view action_name(ControlAction action);

} // namespace tessel

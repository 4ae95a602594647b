#pragma once

#include "platform/windows/handles.h"

#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// The Smartphone's own resource library.
constexpr HINSTANCE tapres_library{2};

struct ButtonResource {
    UINT command = 0;
    UINT style = 0;
    std::u16string_view caption;
    /// The one entry of a drop-down's menu.
    UINT entry_command = 0;
    std::u16string_view entry_caption;
};

/// Empty when the module has no such bar.
std::span<const ButtonResource> find_menu_bar(HINSTANCE module, UINT id);

constexpr int application_icon_side = 64;

/// The icon "IDI_APPLICATION" as 0xAARRGGBB, row after row from the top.
std::vector<std::uint32_t> application_icon();

} // namespace platform

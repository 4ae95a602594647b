/*
 * Answers lookups of built-in menu bars from constant tables, and builds the application icon from
 * a grid of characters. The bars are handed out as spans over static data, so they stay valid and
 * need no freeing, while the icon is a new vector on each call.
 */
#include "platform/shell/internal/resource_table.h"

#include "platform/shell/internal/theme.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/resources.h"

namespace platform {
namespace {

constexpr ButtonResource toolbar[] = {{40011, TBSTYLE_AUTOSIZE, u"Empty"}};
constexpr ButtonResource soft_keys[] = {
    {40000, TBSTYLE_AUTOSIZE},
    {40001, TBSTYLE_AUTOSIZE | TBSTYLE_DROPDOWN, u"", 40002, u"New"},
};
constexpr ButtonResource smartphone_keys[] = {{18201, TBSTYLE_AUTOSIZE}, {18200, TBSTYLE_AUTOSIZE}};

struct BarResource {
    HINSTANCE module;
    UINT first_id;
    UINT last_id;
    std::span<const ButtonResource> buttons;
};

// Both ends of a range count, so the identifiers 117 to 121 share one set of buttons.
constexpr BarResource menu_bars[] = {
    {program_instance, 117, 121, toolbar},
    {program_instance, 1117, 1121, soft_keys},
    {tapres_library, 18100, 18100, smartphone_keys},
};

// clang-format off
constexpr std::string_view icon_rows[] = {
    "  ............  ",
    " .............. ",
    ".......##.......",
    "......####......",
    ".....######.....",
    "....########....",
    "....########....",
    "....########....",
    "....########....",
    "...##########...",
    "..############..",
    "................",
    "......####......",
    ".......##.......",
    " .............. ",
    "  ............  ",
};
// clang-format on

} // namespace

std::span<const ButtonResource> find_menu_bar(HINSTANCE module, UINT id) {
    for (const BarResource& bar : menu_bars)
        if (bar.module == module && id >= bar.first_id && id <= bar.last_id) return bar.buttons;
    return {};
}

std::vector<std::uint32_t> application_icon() {
    constexpr std::uint32_t opaque = 0xFF000000;
    // The side must be a multiple of the number of rows. Here 64 / 16 gives 4, so each character
    // becomes a square of 4 by 4 pixels.
    constexpr int zoom = application_icon_side / std::size(icon_rows);

    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < application_icon_side; ++y) {
        for (const char dot : icon_rows[y / zoom]) {
            const Pixel color = dot == '#' ? palette::accent : palette::ground;
            // A space gives 0, which is fully transparent and rounds off the icon's corners. Other
            // characters get full alpha on top of the palette colour.
            pixels.insert(pixels.end(), zoom, dot == ' ' ? 0 : opaque | color);
        }
    }
    return pixels;
}

} // namespace platform

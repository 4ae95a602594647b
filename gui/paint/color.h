#pragma once

#include "platform/graphics/color.h"

#include <cstdint>

namespace tessel {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t fourth = 0; ///< Skins carry it; painting does not use it.

    constexpr platform::COLORREF rgb() const { return platform::RGB(red, green, blue); }

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace tessel

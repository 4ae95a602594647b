#pragma once

#include <cstdint>

namespace platform {

/// A colour as the drawing calls take it: 0x00BBGGRR.
enum class COLORREF : std::uint32_t {};

/// A colour as it lies in memory: 0x00RRGGBB, so the bytes are blue, green, red and 0.
using Pixel = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<COLORREF>(red | green << 8 | blue << 16);
}

constexpr Pixel to_pixel(COLORREF color) {
    const auto value = static_cast<std::uint32_t>(color);
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

constexpr COLORREF to_colorref(Pixel pixel) {
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

/// Lays `weight` 256ths of one pixel over another.
constexpr Pixel mix(Pixel under, Pixel over, std::uint32_t weight) {
    const auto mix_channels = [=](Pixel channels) {
        return ((under & channels) * (256 - weight) + (over & channels) * weight) >> 8 & channels;
    };
    return mix_channels(0xFF00FF) | mix_channels(0x00FF00);
}

} // namespace platform

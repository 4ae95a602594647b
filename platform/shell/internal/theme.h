/*
 * Gives layout and drawing code one place to ask for colours, bar rectangles, scaled lengths and
 * fonts. The basic measures and the fonts are set up once from the device settings. A rotation
 * assigns a whole new Theme, so rectangles and font handles should be asked for again and not
 * kept.
 */
#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/handles.h"
#include "platform/shell/internal/device_settings.h"

#include <array>
#include <string_view>

namespace platform {

namespace palette {
constexpr Pixel ground = 0x14161C;
constexpr Pixel raised = 0x20242E;
constexpr Pixel line = 0x363C4B;
constexpr Pixel text = 0xF2F4F8;
constexpr Pixel quiet = 0x9AA3B5;
constexpr Pixel disabled = 0x626A7C;
constexpr Pixel accent = 0xFFB020;
} // namespace palette

// The values index the theme's font array, so their order must match the order in which the
// constructor fills it.
enum class TextStyle { body, heading, bar, bar_heading };

/// The shell's measures and fonts for one screen.
class Theme {
public:
    explicit Theme(const DeviceSettings& settings);

    SIZE screen() const { return screen_; }
    int dots_per_inch() const { return dots_per_inch_; }

    /// A length that was chosen for a screen 240 pixels across, on this one.
    int scaled(int length) const;

    RECT title_bar() const { return {0, 0, screen_.cx, bar_height_}; }
    RECT menu_bar() const { return {0, screen_.cy - bar_height_, screen_.cx, screen_.cy}; }
    RECT between_bars() const { return {0, bar_height_, screen_.cx, screen_.cy - bar_height_}; }
    RECT input_panel() const;

    // The theme keeps ownership of the font.
    HFONT font(TextStyle style) const { return fonts_[static_cast<int>(style)].get(); }
    SIZE measure_line(std::u16string_view text, TextStyle style) const;
    int measure_wrapped_height(std::u16string_view text, int width) const;

private:
    RECT measure(std::u16string_view text, TextStyle style, int width, unsigned format) const;

    SIZE screen_;
    int bar_height_;
    int dots_per_inch_;
    std::array<OwnedFont, 4> fonts_;
};

} // namespace platform

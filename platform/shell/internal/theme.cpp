/*
 * Derives the shell's measures and fonts from the screen size and the device kind. The constructor
 * settles the bar height before the fonts, since the bar fonts are limited by it. Rectangles are
 * computed on request, and text is measured with the same fonts through one private helper.
 */
#include "platform/shell/internal/theme.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int reference_side = 240;

int shorter_side(SIZE screen) {
    return std::min(screen.cx, screen.cy);
}

/// Programs know these heights and keep clear of the bars. On a Smartphone of any other width they
/// take the whole screen, so there the bars are slim enough to lie in a margin.
int bar_height_of(const DeviceSettings& settings) {
    const int width = settings.screen.cx;
    if (settings.kind != DeviceKind::smartphone) return width == 480 || width == 640 ? 52 : 26;
    switch (width) {
    case 176: return 20;
    case 240: return 27;
    case 352: return 40;
    case 480: return 54;
    // A 320 by 320 screen gets 20 * 320 / 240 = 26, rounded down.
    default: return 20 * shorter_side(settings.screen) / reference_side;
    }
}

int dots_per_inch_of(const DeviceSettings& settings) {
    const int side = shorter_side(settings.screen);
    if (settings.kind != DeviceKind::smartphone) return side < 480 ? 96 : 192;
    if (side < 240) return 96;
    return side < 352 ? 131 : 192;
}

OwnedFont make_font(int height, int weight) {
    return OwnedFont{
        CreateFontIndirectW({.lfHeight = -height, .lfWeight = weight, .lfFaceName = u"Tahoma"})};
}

} // namespace

Theme::Theme(const DeviceSettings& settings)
    : screen_(settings.screen), bar_height_(bar_height_of(settings)),
      dots_per_inch_(dots_per_inch_of(settings)) {
    const int body = scaled(12);
    // Bar text takes at most two thirds of the bar. At 800 by 480, a device that is not a
    // Smartphone has 26-pixel bars, so this gives 17 although the body font is 24.
    const int bar = std::min(body, bar_height_ * 2 / 3);
    fonts_ = {make_font(body, FW_NORMAL), make_font(body, FW_BOLD), make_font(bar, FW_NORMAL),
              make_font(bar, FW_BOLD)};
}

int Theme::scaled(int length) const {
    // Below this, text could no longer be read.
    constexpr int least_side = 200;
    const int side = std::max(shorter_side(screen_), least_side);
    // Adding half the divisor rounds to the nearest pixel: 15 on a side of 200 is 12.5 and becomes
    // 13.
    return (length * side + reference_side / 2) / reference_side;
}

RECT Theme::input_panel() const {
    RECT panel = between_bars();
    // The panel takes at most half the space between the bars. On 240 by 320 with 26-pixel bars it
    // starts at 294 - 80 = 214.
    panel.top = panel.bottom - std::min(scaled(80), panel.height() / 2);
    return panel;
}

SIZE Theme::measure_line(std::u16string_view text, TextStyle style) const {
    const RECT rect = measure(text, style, 0, DT_SINGLELINE);
    return {rect.width(), rect.height()};
}

int Theme::measure_wrapped_height(std::u16string_view text, int width) const {
    return measure(text, TextStyle::body, width, DT_WORDBREAK).height();
}

RECT Theme::measure(std::u16string_view text, TextStyle style, int width, unsigned format) const {
    const ScreenDC dc{GetDC()};
    const Selection selection(dc.get(), font(style));
    RECT rect{0, 0, width, 0};
    // DT_CALCRECT fits the rectangle to the text and draws nothing.
    DrawTextW(dc.get(), text, rect, format | DT_CALCRECT);
    return rect;
}

} // namespace platform

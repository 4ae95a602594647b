/*
 * Draws smooth shapes by asking, for the centre of each pixel, how much of the colour to mix in.
 * The filled shapes and the strokes differ only in the function they hand to shade, which keeps
 * the work inside the clip. Text goes through a device context on the same surface, made anew for
 * each call. A painter keeps references to the surface and the theme, so both must outlive it.
 */
#include "platform/shell/internal/painter.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Offset = Painter::Offset;

float distance_to_segment(Offset point, Offset from, Offset to) {
    const Offset along{to.x - from.x, to.y - from.y};
    const Offset away{point.x - from.x, point.y - from.y};
    // How far along the segment the nearest point lies, clamped so that beyond an end the distance
    // is to that end. The ends must differ, because the squared length is the divisor.
    const float share = std::clamp(
        (away.x * along.x + away.y * along.y) / (along.x * along.x + along.y * along.y), 0.F, 1.F);
    return std::hypot(away.x - share * along.x, away.y - share * along.y);
}

/// How much of a pixel a shape covers, given how far inside its edge the pixel's centre lies.
float coverage(float depth) {
    // A centre right on the edge counts as half covered, and one half a pixel inside as fully
    // covered.
    return std::clamp(depth + 0.5F, 0.F, 1.F);
}

} // namespace

Painter::Painter(Surface& screen, const RECT& clip, const Theme& theme)
    : screen_(screen), clip_(intersection(clip, screen.bounds())), theme_(theme) {}

Painter Painter::clipped_to(const RECT& area) const {
    return {screen_, intersection(area, clip_), theme_};
}

/// `coverage_at` takes a pixel's centre and answers in 256ths.
void Painter::shade(const RECT& area, Pixel color, auto coverage_at) const {
    const RECT part = intersection(area, clip_);
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            screen_.at(x, y) = mix(screen_.at(x, y), color, coverage_at({x + 0.5F, y + 0.5F}));
}

void Painter::fill(const RECT& area, Pixel color, int opacity) const {
    shade(area, color, [=](Offset) { return opacity; });
}

void Painter::fill_rounded(const RECT& area, int radius, Pixel color, int opacity) const {
    radius = std::min({radius, area.width() / 2, area.height() / 2});
    const RECT core = inset(area, radius, radius);
    shade(area, color, [&](Offset point) {
        const float x = std::max({core.left - point.x, point.x - core.right, 0.F});
        const float y = std::max({core.top - point.y, point.y - core.bottom, 0.F});
        // Only the corners are curved. With a radius of 5, a centre 3 across and 4 down from the
        // core lies on the arc and gets half the opacity.
        if (x == 0 || y == 0) return opacity;
        return static_cast<int>(opacity * coverage(radius - std::hypot(x, y)));
    });
}

void Painter::stroke(POINT origin, std::initializer_list<Offset> points, Pixel color) const {
    constexpr int reach = 8;
    constexpr float half_width = 0.8F;
    const float scale = theme_.scaled(100) / 100.F;
    // Nothing further than the reach from the origin is drawn, so the points of a sign must stay
    // within 8 unscaled units of it.
    const RECT area = offset(inset({}, -theme_.scaled(reach), -theme_.scaled(reach)), origin);
    shade(area, color, [&](Offset pixel) {
        const Offset point{(pixel.x - origin.x) / scale, (pixel.y - origin.y) / scale};
        float distance = reach;
        for (const Offset* to = points.begin() + 1; to != points.end(); ++to)
            distance = std::min(distance, distance_to_segment(point, to[-1], *to));
        // Distances are in unscaled units, but coverage softens an edge over one pixel, so the
        // depth is scaled back first. At double scale the line is 1.6 pixels to each side.
        return static_cast<int>(256 * coverage((half_width - distance) * scale));
    });
}

void Painter::line_of_text(std::u16string_view text, const RECT& area, TextStyle style, Pixel color,
                           unsigned alignment) const {
    draw_text(text, area, style, color, alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void Painter::wrapped_text(std::u16string_view text, const RECT& area, Pixel color) const {
    draw_text(text, area, TextStyle::body, color, DT_WORDBREAK);
}

void Painter::draw_text(std::u16string_view text, RECT area, TextStyle style, Pixel color,
                        unsigned format) const {
    if (text.empty() || !reaches(area)) return;
    const OwnedDC dc{create_surface_dc(screen_, {}, clip_)};
    const Selection selection(dc.get(), theme_.font(style));
    SetTextColor(dc.get(), to_colorref(color));
    DrawTextW(dc.get(), text, area, format);
}

} // namespace platform

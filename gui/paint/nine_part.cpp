#include "gui/paint/nine_part.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/drawing.h"

#include <array>

namespace tessel {
namespace {

using namespace platform;
using Axis = NinePart::Axis;

/// Far beyond any screen or image, and small enough for the sums below to stay within an int.
constexpr int max_coordinate = 1 << 26;

Axis make_axis(const PictureLayout& layout, Point start, Point end, int Point::*coordinate) {
    const auto of = [coordinate](Point point) {
        return std::clamp(point.*coordinate, -max_coordinate, max_coordinate);
    };
    return {of(layout.outer_origin),
            of(layout.inner_origin),
            of(layout.inner_end),
            of(layout.outer_end),
            of(start),
            of(end)};
}

/// A border or the middle, in one direction.
struct Band {
    int target;
    int target_length;
    int source;
    int source_length;
    bool is_middle = false;

    int target_end() const { return target + target_length; }
};

std::array<Band, 3> cut_into_bands(const Axis& axis, int origin) {
    const int length = axis.target_end - axis.target_start;
    int lead = axis.inner_origin - axis.outer_origin;
    int tail = axis.outer_end - axis.inner_end;
    if (const int excess = lead + tail - length; excess > 0) {
        lead = std::min(std::max(lead - excess / 2, 0), length);
        tail = length - lead;
    }
    const int start = axis.target_start - origin;
    return {{
        {start, lead, axis.outer_origin, lead},
        {start + lead, length - lead - tail, axis.inner_origin, axis.inner_end - axis.inner_origin,
         true},
        {start + length - tail, tail, axis.outer_end - tail, tail},
    }};
}

void blit(const BlitContext& context, const Band& x, const Band& y) {
    const auto blit_from = [&](HDC source, RasterOperation operation) {
        StretchBlt(context.destination, {x.target, y.target}, {x.target_length, y.target_length},
                   source, {x.source, y.source}, {x.source_length, y.source_length}, operation);
    };
    if (context.mask == HDC{}) return blit_from(context.image, SRCCOPY);
    blit_from(context.mask, SRCPAINT);
    blit_from(context.image, SRCAND);
}

/// Calls `visit` for each tile of a band that reaches between `low` and `high`.
void for_each_tile(const Band& band, int low, int high, auto visit) {
    const int step = band.source_length;
    const int hidden = std::max(low - band.target, 0) / step * step;
    for (int at = band.target + hidden; at < std::min(band.target_end(), high); at += step) {
        const int length = std::min(step, band.target_end() - at);
        visit(Band{at, length, band.source, length});
    }
}

void tile(const BlitContext& context, const Band& x, const Band& y, const RECT& visible) {
    for_each_tile(x, visible.left, visible.right, [&](const Band& column) {
        for_each_tile(y, visible.top, visible.bottom,
                      [&](const Band& row) { blit(context, column, row); });
    });
}

void fill_with_pixel(const BlitContext& context, POINT source, const RECT& area) {
    if (context.mask != HDC{} && GetPixel(context.mask, source) != RGB(255, 255, 255)) return;
    if (const auto color = GetPixel(context.image, source))
        FillRect(context.destination, area, OwnedBrush{CreateSolidBrush(*color)}.get());
}

std::optional<int> map_to_source(const Axis& axis, int position, bool stretch) {
    if (position < axis.target_start || position >= axis.target_end) return std::nullopt;
    const int offset = position - axis.target_start;
    const int lead = axis.inner_origin - axis.outer_origin;
    const int tail = axis.target_end - axis.target_start - (axis.outer_end - axis.inner_end);
    if (offset <= lead) return axis.outer_origin + offset;
    if (offset >= tail) return axis.outer_end - (axis.target_end - position);

    const std::int64_t middle = axis.inner_end - axis.inner_origin;
    if (stretch) return saturate(axis.inner_origin + (offset - lead) * middle / (tail - lead));
    return middle == 0 ? 0 : saturate(axis.inner_origin + (offset - lead) % middle);
}

} // namespace

NinePart::NinePart(const PictureLayout& layout, Point top_left, Point bottom_right)
    : across_(make_axis(layout, top_left, bottom_right, &Point::x)),
      down_(make_axis(layout, top_left, bottom_right, &Point::y)), stretch_(layout.stretch) {}

void NinePart::paint(const BlitContext& context, int scale, Point origin) const {
    const RECT clip = GetClipBox(context.destination);
    for (const Band& y : cut_into_bands(down_, origin.y)) {
        for (const Band& x : cut_into_bands(across_, origin.x)) {
            const RECT visible =
                intersection(clip, {x.target, y.target, x.target_end(), y.target_end()});
            if (visible.empty() || x.source_length < 1 || y.source_length < 1) continue;

            const bool is_corner = !x.is_middle && !y.is_middle;
            if (!is_corner && x.source_length == scale && y.source_length == scale)
                fill_with_pixel(context, {x.source, y.source}, visible);
            else if (is_corner || stretch_)
                blit(context, x, y);
            else
                tile(context, x, y, visible);
        }
    }
}

std::optional<Point> NinePart::source_of(Point point) const {
    const auto x = map_to_source(across_, point.x, stretch_);
    const auto y = map_to_source(down_, point.y, stretch_);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

} // namespace tessel

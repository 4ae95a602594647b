/*
 * Fills rectangles, reads pixels and copies blocks between contexts, with or without scaling. A
 * blit maps the edges of the readable source to target coordinates, clips the target to them, and
 * then walks the remaining target rows, fetching for each the source row that belongs to it.
 * Because clipping comes first, the loops need no bounds checks of their own. BitBlt is the case
 * of equal sizes.
 */
#include "platform/graphics/drawing.h"

#include "platform/graphics/internal/device_context.h"
#include "platform/graphics/internal/handle_table.h"

#include <functional>

namespace platform {
namespace {

using Brushes = HandleTable<HBRUSH, Pixel>;

/// Ties the coordinates of a blit's target to those of its source, along one axis.
struct AxisMap {
    // Both lengths must be at least 1, since they serve as divisors; StretchBlt returns early
    // otherwise.
    std::int64_t target_start;
    std::int64_t target_length;
    std::int64_t source_start;
    std::int64_t source_length;

    bool is_one_to_one() const { return target_length == source_length; }

    // Rounds down: with 2 source pixels on 4 target pixels, targets 0 and 1 show source 0, and
    // targets 2 and 3 show source 1. Expects a target at or after target_start, because division
    // of a negative offset would round up.
    int source_of(int target) const {
        const std::int64_t offset = target - target_start;
        return static_cast<int>(
            source_start + (is_one_to_one() ? offset : offset * source_length / target_length));
    }

    /// The first target coordinate that shows this source coordinate or a later one.
    int target_of(int source) const {
        // The clamp keeps the result within the target's own extent, even for a source edge far
        // outside the blit. The division rounds up to match source_of: for 2 source pixels on 4,
        // source 1 gives (1 * 4 + 1) / 2 = 2, the first target that shows it.
        const auto offset = std::clamp<std::int64_t>(source - source_start, 0, source_length);
        return saturate(target_start +
                        (offset * target_length + source_length - 1) / source_length);
    }
};

// Both spans must be equally long. White leaves the target unchanged under SRCAND and black does
// so under SRCPAINT, which together allow masked drawing.
void combine(std::span<Pixel> target, std::span<const Pixel> source, RasterOperation operation) {
    switch (operation) {
    case SRCCOPY: std::ranges::copy(source, target.begin()); break;
    case SRCPAINT: std::ranges::transform(target, source, target.begin(), std::bit_or{}); break;
    case SRCAND: std::ranges::transform(target, source, target.begin(), std::bit_and{}); break;
    }
}

/// Gives the rows of a blit's source, each resampled to the columns of the target.
class SourceRows {
public:
    SourceRows(const PixelView& source, const AxisMap& across, int left, int width)
        : source_(source), left_(across.source_of(left)), width_(width) {
        // Columns left empty tell operator[] to hand out source rows directly, without copying.
        if (across.is_one_to_one()) return;
        columns_.resize(width);
        resampled_.resize(width);
        for (int i = 0; i < width; ++i)
            columns_[i] = across.source_of(left + i) - left_;
    }

    // A resampled row lives in a shared buffer, so the span holds good only until another row is
    // asked for.
    std::span<const Pixel> operator[](int y) {
        if (columns_.empty()) return source_.run(left_, y, width_);
        // Enlarging downwards asks for the same source row several times running; only the first
        // request resamples it. The optional starts empty, so even row 0 is not mistaken for a
        // cached one.
        if (std::exchange(resampled_y_, y) != y) {
            // Columns never decrease, so the last one tells how much of the row is needed.
            const auto row = source_.run(left_, y, columns_.back() + 1);
            std::ranges::transform(columns_, resampled_.begin(), [row](int x) { return row[x]; });
        }
        return resampled_;
    }

private:
    PixelView source_;
    int left_;
    int width_;
    std::vector<int> columns_;
    std::vector<Pixel> resampled_;
    std::optional<int> resampled_y_;
};

} // namespace

HBRUSH CreateSolidBrush(COLORREF color) {
    // Converted once here, so RGB(255, 0, 0), which is 0x0000FF, is stored as pixel 0xFF0000.
    return Brushes::instance().add(to_pixel(color));
}

bool DeleteObject(HBRUSH brush) {
    return Brushes::instance().remove(brush);
}

bool FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
    const DeviceContext* const context = find_object(dc);
    const Pixel* const pixel = Brushes::instance().find(brush);
    if (!context || !pixel) return false;
    context->drawable().within(rect).fill(*pixel);
    return true;
}

std::optional<COLORREF> GetPixel(HDC dc, POINT point) {
    const DeviceContext* const context = find_object(dc);
    const PixelView view = context ? context->drawable() : PixelView{};
    // A stale context gives an empty view, so this one test covers it too.
    if (!view.bounds.contains(point)) return std::nullopt;
    return to_colorref(view.at(point.x, point.y));
}

bool BitBlt(HDC target, POINT position, SIZE size, HDC source, POINT source_position,
            RasterOperation operation) {
    return StretchBlt(target, position, size, source, source_position, size, operation);
}

bool StretchBlt(HDC target, POINT position, SIZE size, HDC source, POINT source_position,
                SIZE source_size, RasterOperation operation) {
    const DeviceContext* const target_context = find_object(target);
    const DeviceContext* const source_context = find_object(source);
    if (!target_context || !source_context) return false;
    if (std::min({size.cx, size.cy, source_size.cx, source_size.cy}) < 1) return true;

    const AxisMap across{position.x, size.cx, source_position.x, source_size.cx};
    const AxisMap down{position.y, size.cy, source_position.y, source_size.cy};
    const PixelView from = source_context->readable();
    // Only target pixels whose source exists remain. An empty source maps its opposite edges so
    // that nothing is left.
    const PixelView to = target_context->drawable().within(
        {across.target_of(from.bounds.left), down.target_of(from.bounds.top),
         across.target_of(from.bounds.right), down.target_of(from.bounds.bottom)});
    // Must precede SourceRows, which sizes its buffers by the width; that of an empty intersection
    // can be negative.
    if (to.bounds.empty()) return true;

    const int width = to.bounds.width();
    SourceRows rows(from, across, to.bounds.left, width);
    for (int y = to.bounds.top; y < to.bounds.bottom; ++y)
        combine(to.run(to.bounds.left, y, width), rows[down.source_of(y)], operation);
    return true;
}

} // namespace platform

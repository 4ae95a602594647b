#pragma once

#include "platform/graphics/surface.h"

namespace platform {

/// Some of a surface's pixels, in a context's coordinates.
struct PixelView {
    Surface* surface = nullptr;
    POINT origin;
    RECT bounds; ///< Empty when there is no surface.

    /// The caller stays inside the bounds.
    std::span<Pixel> run(int x, int y, int length) const {
        return surface->row(y + origin.y).subspan(x + origin.x, length);
    }
    Pixel& at(int x, int y) const { return surface->at(x + origin.x, y + origin.y); }

    PixelView within(const RECT& rect) const {
        return {surface, origin, intersection(bounds, rect)};
    }

    void fill(Pixel pixel) const {
        if (bounds.empty()) return;
        const auto first = run(bounds.left, bounds.top, bounds.width());
        std::ranges::fill(first, pixel);
        for (int y = bounds.top + 1; y < bounds.bottom; ++y)
            std::ranges::copy(first, &at(bounds.left, y));
    }
};

} // namespace platform

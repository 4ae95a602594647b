#pragma once

#include "gui/paint/picture_layout.h"
#include "platform/graphics/handles.h"

#include <optional>

namespace tessel {

/// Where one pass of painting reads and writes.
struct BlitContext {
    platform::HDC destination{};
    platform::HDC image{};
    platform::HDC mask{}; ///< A plain mask, or none.
};

/// A picture's nine parts laid over a target rectangle. Any numbers are safe.
class NinePart {
public:
    NinePart(const PictureLayout& layout, Point top_left, Point bottom_right);

    /// Paints with everything moved up and left by `origin`. A target too small for the borders
    /// squeezes them. `scale` is the size of what was one pixel before the image was scaled.
    void paint(const BlitContext& context, int scale, Point origin = {}) const;

    /// The pixel of the image under a point, borders unsqueezed; nothing outside the target.
    std::optional<Point> source_of(Point point) const;

    /// The layout and the target in one direction.
    struct Axis {
        int outer_origin;
        int inner_origin;
        int inner_end;
        int outer_end;
        int target_start;
        int target_end;
    };

private:
    Axis across_;
    Axis down_;
    bool stretch_;
};

} // namespace tessel

#pragma once

#include "base/liba/nocopy.h"
#include "gui/paint/color.h"
#include "gui/paint/point.h"
#include "platform/graphics/handles.h"

#include <vector>

namespace tessel {

/// What controls paint on during one paint of their form: a device context, which stays its
/// creator's, with a stack of clip rectangles.
class Canvas : liba::Nocopy {
public:
    /// The area being painted is the first clip rectangle.
    Canvas(platform::HDC dc, Point origin, Point size);

    platform::HDC get_dc() const { return dc_; }

    /// Narrows the clip until the matching pop. ClipScope pairs the two.
    void push_clip(Point position, Point size);
    void pop_clip();

    void fill(Point position, Point size, Color color);

private:
    void apply_clip();

    platform::HDC dc_;
    std::vector<platform::RECT> clips_;
};

/// Keeps painting inside a rectangle for as long as it lives.
class ClipScope : liba::Nocopy {
public:
    ClipScope(Canvas& canvas, Point position, Point size) : canvas_(canvas) {
        canvas_.push_clip(position, size);
    }
    ~ClipScope() { canvas_.pop_clip(); }

private:
    Canvas& canvas_;
};

} // namespace tessel

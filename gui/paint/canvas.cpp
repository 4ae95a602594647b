#include "gui/paint/canvas.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/drawing.h"

namespace tessel {

Canvas::Canvas(platform::HDC dc, Point origin, Point size)
    : dc_(dc), clips_{to_rect(origin, size)} {
    apply_clip();
}

void Canvas::push_clip(Point position, Point size) {
    clips_.push_back(intersection(clips_.back(), to_rect(position, size)));
    apply_clip();
}

void Canvas::pop_clip() {
    if (clips_.size() > 1) clips_.pop_back();
    apply_clip();
}

void Canvas::fill(Point position, Point size, Color color) {
    const platform::OwnedBrush brush{CreateSolidBrush(color.rgb())};
    FillRect(dc_, to_rect(position, size), brush.get());
}

void Canvas::apply_clip() {
    SelectClipRgn(dc_);
    IntersectClipRect(dc_, clips_.back());
}

} // namespace tessel

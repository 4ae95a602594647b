/*
 * Keeps the device contexts behind their handles and decides which pixels each one reaches.
 * Creation fixes whether a context works on a selected bitmap, on a given surface or on nothing;
 * selection and clipping then change its slots. Drawing calls turn that state into a view through
 * readable() and drawable(), which look the bitmap up afresh, so a bitmap deleted while selected
 * simply yields an empty view.
 */
#include "platform/graphics/device_context.h"

#include "platform/graphics/internal/device_context.h"
#include "platform/graphics/internal/handle_table.h"

namespace platform {
namespace {

using Contexts = HandleTable<HDC, DeviceContext>;

SIZE screen_size{240, 320};
int screen_dots_per_inch = 96;

// Swaps an object into the slot that the member pointer names and returns the old one. The none
// handle skips the lookup, since it is never in a table but must be accepted to deselect.
template <typename Handle>
std::optional<Handle> select(DeviceContext* context, Handle DeviceContext::*slot, Handle object) {
    if (!context || (object != Handle{} && !find_object(object))) return std::nullopt;
    return std::exchange(context->*slot, object);
}

} // namespace

// Gives the reachable pixels in the context's own coordinates. `visible` is in surface
// coordinates, so the origin is subtracted after intersecting: with origin.x 10 and `visible` from
// 10 to 50 on a surface 100 wide, x runs from 0 to 40. The sums are 64-bit and saturated because
// an origin may lie far outside.
PixelView DeviceContext::readable() const {
    Surface* const pixels = takes_bitmap ? find_object(bitmap) : surface;
    if (!pixels) return {};
    const RECT area = intersection(pixels->bounds(), visible);
    const auto x = [&](std::int64_t on_surface) { return saturate(on_surface - origin.x); };
    const auto y = [&](std::int64_t on_surface) { return saturate(on_surface - origin.y); };
    return {pixels, origin, {x(area.left), y(area.top), x(area.right), y(area.bottom)}};
}

DeviceContext* find_object(HDC dc) {
    return Contexts::instance().find(dc);
}

void set_screen_metrics(SIZE size, int dots_per_inch) {
    screen_size = size;
    screen_dots_per_inch = dots_per_inch;
}

int GetDeviceCaps(HDC dc, DeviceCapability capability) {
    // The context only has to be live; the answers are the same for all contexts.
    if (!find_object(dc)) return 0;
    switch (capability) {
    case HORZRES: return screen_size.cx;
    case VERTRES: return screen_size.cy;
    case LOGPIXELSX:
    case LOGPIXELSY: return screen_dots_per_inch;
    }
    return 0;
}

HDC GetDC() {
    // With neither a surface nor leave to take a bitmap, this context has an empty view.
    return Contexts::instance().add();
}

HDC CreateCompatibleDC() {
    return Contexts::instance().add(DeviceContext{.takes_bitmap = true});
}

HDC create_surface_dc(Surface& surface, POINT origin, const RECT& visible) {
    return Contexts::instance().add(
        DeviceContext{.surface = &surface, .origin = origin, .visible = visible});
}

HDC create_surface_dc(Surface& surface) {
    return create_surface_dc(surface, {}, everywhere);
}

bool DeleteDC(HDC dc) {
    return Contexts::instance().remove(dc);
}

bool ReleaseDC(HDC dc) {
    return DeleteDC(dc);
}

std::optional<HBITMAP> SelectObject(HDC dc, HBITMAP bitmap) {
    DeviceContext* const context = find_object(dc);
    if (context && !context->takes_bitmap) return std::nullopt;
    return select(context, &DeviceContext::bitmap, bitmap);
}

std::optional<HFONT> SelectObject(HDC dc, HFONT font) {
    return select(find_object(dc), &DeviceContext::font, font);
}

bool SelectClipRgn(HDC dc) {
    DeviceContext* const context = find_object(dc);
    if (context) context->clip = everywhere;
    return context != nullptr;
}

bool IntersectClipRect(HDC dc, const RECT& rect) {
    DeviceContext* const context = find_object(dc);
    // The clip can only shrink here; SelectClipRgn resets it.
    if (context) context->clip = intersection(context->clip, rect);
    return context != nullptr;
}

RECT GetClipBox(HDC dc) {
    const DeviceContext* const context = find_object(dc);
    const RECT box = context ? context->drawable().bounds : RECT{};
    // Disjoint rectangles intersect to something like left 50, right 10, which is turned into all
    // zeros.
    return box.empty() ? RECT{} : box;
}

} // namespace platform

/*
 * Makes, measures and deletes bitmaps, charging the pixels of each to one shared budget. Creation
 * subtracts an area and deletion gives it back, so a new way to make or remove a bitmap must do
 * the same.
 */
#include "platform/graphics/bitmap.h"

#include "platform/graphics/internal/device_context.h"
#include "platform/graphics/internal/handle_table.h"

namespace platform {
namespace {

using Bitmaps = HandleTable<HBITMAP, Surface>;

// A few bytes of skin can ask for gigabytes, at once or picture by picture.
std::int64_t free_pixels = (256 << 20) / sizeof(Pixel);

// Widens before multiplying, as 65536 by 65536 does not fit into an int.
std::int64_t area(SIZE size) {
    return std::int64_t{size.cx} * size.cy;
}

} // namespace

Surface* find_object(HBITMAP bitmap) {
    return Bitmaps::instance().find(bitmap);
}

bool has_room_for_bitmap(SIZE size) {
    // The budget is 268435456 / 4 = 67108864 pixels, so a single 8192x8192 bitmap uses it up. The
    // sign checks matter because a negative area would pass the comparison.
    return size.cx > 0 && size.cy > 0 && area(size) <= free_pixels;
}

HBITMAP CreateCompatibleBitmap(SIZE size) {
    if (!has_room_for_bitmap(size)) return {};
    free_pixels -= area(size);
    return Bitmaps::instance().add(size);
}

HBITMAP CreateDIBSection(SIZE size, Surface*& bits) {
    const HBITMAP bitmap = CreateCompatibleBitmap(size);
    bits = find_object(bitmap);
    return bitmap;
}

bool DeleteObject(HBITMAP bitmap) {
    // The area has to be read before the surface is removed. A stale handle finds no surface, so a
    // second deletion credits nothing.
    if (const Surface* const surface = find_object(bitmap)) free_pixels += area(surface->size());
    return Bitmaps::instance().remove(bitmap);
}

std::optional<BITMAP> GetObjectW(HBITMAP bitmap) {
    const Surface* const surface = find_object(bitmap);
    if (!surface) return std::nullopt;
    return BITMAP{.bmWidth = surface->width(), .bmHeight = surface->height()};
}

} // namespace platform

#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

#include <optional>

namespace platform {

class Surface;

/// Whether a bitmap could be made now: it has pixels, and they fit into what is left of the
/// 256 MB that all bitmaps share.
bool has_room_for_bitmap(SIZE size);

/// A black bitmap in the screen's format, which is that of a Surface. None without room.
HBITMAP CreateCompatibleBitmap(SIZE size);

/// The same, and `bits` is its pixels until it is deleted, or null.
HBITMAP CreateDIBSection(SIZE size, Surface*& bits);

struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 32;
};

std::optional<BITMAP> GetObjectW(HBITMAP bitmap);

} // namespace platform

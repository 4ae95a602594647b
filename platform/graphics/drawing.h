#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

#include <optional>

// Any coordinates are safe, and only what lies inside the clip costs time.
// A call fails only for a stale handle.
namespace platform {

HBRUSH CreateSolidBrush(COLORREF color);
bool FillRect(HDC dc, const RECT& rect, HBRUSH brush);

/// Nothing outside the context's clip box.
std::optional<COLORREF> GetPixel(HDC dc, POINT point);

/// How a source pixel meets the pixel that it lands on.
enum RasterOperation {
    SRCCOPY,
    SRCPAINT, ///< OR
    SRCAND,
};

/// Pixels whose source lies outside the source's bitmap stay as they are.
/// Source and target must not share pixels.
bool BitBlt(HDC target, POINT position, SIZE size, HDC source, POINT source_position,
            RasterOperation operation);

/// Like BitBlt, repeating or dropping pixels. A size below 1 draws nothing.
bool StretchBlt(HDC target, POINT position, SIZE size, HDC source, POINT source_position,
                SIZE source_size, RasterOperation operation);

} // namespace platform

#pragma once

#include "platform/graphics/handles.h"
#include "platform/graphics/internal/pixel_view.h"

// What the handles stand for. Only platform/graphics looks behind them.
namespace platform {

class SizedFont;

constexpr RECT everywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

struct DeviceContext {
    bool takes_bitmap = false;
    Surface* surface = nullptr;
    POINT origin;
    RECT visible = everywhere;
    RECT clip = everywhere;

    HBITMAP bitmap{};
    HFONT font{};
    COLORREF text_color{};

    PixelView readable() const;
    PixelView drawable() const { return readable().within(clip); }
};

/// Null for none and for a stale handle.
DeviceContext* find_object(HDC dc);
Surface* find_object(HBITMAP bitmap);
SizedFont* find_object(HFONT font);

} // namespace platform

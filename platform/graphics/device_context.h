#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

#include <optional>

namespace platform {

class Surface;

/// The device tells what GetDeviceCaps answers. Until then the screen is 240x320 at 96 dpi.
void set_screen_metrics(SIZE size, int dots_per_inch);

/// The screen's context, for asking and measuring: what is drawn on it goes nowhere.
HDC GetDC();

enum DeviceCapability { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

/// 0 for a stale context.
int GetDeviceCaps(HDC dc, DeviceCapability capability);

/// A context that draws on the bitmap selected into it.
HDC CreateCompatibleDC();

/// A context that draws on a surface, which must outlive it. Its point (0, 0) is the surface's
/// `origin`, and whatever its clip it never draws outside the surface's rectangle `visible`.
HDC create_surface_dc(Surface& surface, POINT origin, const RECT& visible);
/// The same for all of a surface.
HDC create_surface_dc(Surface& surface);

/// Each gives what was selected before, which at first is none, and selecting none is allowed.
/// Nothing when the context or the object is stale. Only a compatible context takes a bitmap.
std::optional<HBITMAP> SelectObject(HDC dc, HBITMAP bitmap);
std::optional<HFONT> SelectObject(HDC dc, HFONT font);

/// Keeps an object selected into a context for as long as it lives.
template <typename Handle>
class Selection {
public:
    Selection(HDC dc, Handle object) : dc_(dc), replaced_(SelectObject(dc, object)) {}
    ~Selection() {
        if (replaced_) SelectObject(dc_, *replaced_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    bool succeeded() const { return replaced_.has_value(); }

private:
    HDC dc_;
    std::optional<Handle> replaced_;
};

/// Lifts the clip. The only regions here are rectangles, which IntersectClipRect makes.
bool SelectClipRgn(HDC dc);
bool IntersectClipRect(HDC dc, const RECT& rect);

/// Where drawing can have an effect: inside the clip, on a pixel that exists. All 0 for nowhere.
RECT GetClipBox(HDC dc);

} // namespace platform

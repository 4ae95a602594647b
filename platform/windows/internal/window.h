#pragma once

#include "platform/graphics/handles.h"
#include "platform/graphics/surface.h"
#include "platform/windows/internal/window_identity.h"
#include "platform/windows/window.h"

namespace platform {

/// What an HWND of this process stands for.
struct Window : WindowIdentity {
    UINT class_style = 0;
    WNDPROC procedure = nullptr;
    std::u16string title;
    RECT rect;
    bool visible = false;
    bool enabled = true;
    bool knows_its_size = false;
    bool being_destroyed = false;
    bool has_ok_button = false;

    RECT invalid;
    /// What has been painted, each pixel at its place on the screen. So it is the screen's size,
    /// however large the window claims to be.
    Surface pixels;
    OwnedDC paint_context;

    RECT client_rect() const { return {0, 0, rect.width(), rect.height()}; }
    bool is_on_screen() const { return top_level && visible; }
    bool needs_paint() const { return is_on_screen() && !invalid.empty(); }
};

} // namespace platform

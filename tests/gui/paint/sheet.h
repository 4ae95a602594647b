#pragma once

#include "gui/paint/canvas.h"
#include "platform/graphics/device_context.h"
#include "tests/support/pixel_art.h"

namespace test {

/// A canvas on pixels that a test can read.
struct Sheet {
    explicit Sheet(tessel::Point size, platform::Pixel background = art_pixel('z'))
        : surface({size.x, size.y}, background), canvas(dc.get(), {}, size) {}

    std::string art() const { return to_art(surface); }

    platform::Surface surface;
    platform::OwnedDC dc{create_surface_dc(surface)};
    tessel::Canvas canvas;
};

} // namespace test

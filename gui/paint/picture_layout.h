#pragma once

#include "gui/paint/point.h"

namespace tessel {

/// Which rectangle of an image a picture shows, and how that is cut into nine parts: four
/// corners that are copied as they are, and four edges and a centre that fill the rest.
struct PictureLayout {
    Point outer_origin;
    Point inner_origin;
    Point inner_end;
    Point outer_end;
    bool stretch = false; ///< Otherwise the edges and the centre are tiled.

    friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

} // namespace tessel

#pragma once

#include "platform/graphics/handles.h"

#include <string_view>

namespace tessel {

/// The bitmaps of one picture. There is no mask without an image.
struct PictureBitmaps {
    platform::OwnedBitmap image;
    /// A plain mask is white where the picture is opaque, and black elsewhere, where the image
    /// must be white. In an alpha map, blue is the opacity.
    platform::OwnedBitmap mask;
    bool alpha = false;
};

/// Loads the image `name` with its mask "name_1", or else its alpha map "name_8". Each is looked
/// for as GIF and BMP in the skin's archive, then as PNG, BMP, GIF and JPEG in the skin's folder.
PictureBitmaps load_picture_files(std::u16string_view skin_path, std::u16string_view name);

} // namespace tessel

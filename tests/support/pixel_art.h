#pragma once

#include "platform/graphics/surface.h"

#include <string>
#include <string_view>

// Small pictures as text, in rows parted by spaces: "ab# cd." is three pixels by two.
// '#' is black, '.' is white, and each letter or digit is a colour of its own.
namespace test {

platform::Pixel art_pixel(char symbol);
platform::Surface from_art(std::string_view art);

/// A colour that has no symbol shows as '?'.
std::string to_art(const platform::Surface& surface);

/// The bytes of a BMP file with 32 bits to the pixel.
std::string to_bmp(const platform::Surface& surface);

/// The bytes of a file that ffmpeg makes of the surface, given options such as "-c:v png".
std::string to_image_file(const platform::Surface& surface, const std::string& options);

} // namespace test

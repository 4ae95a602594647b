#pragma once

#include "platform/graphics/handles.h"

#include <cstdint>
#include <span>

namespace platform {

/// The greatest width and height of a picture file.
constexpr int max_image_side = 10000;

/// Decodes a GIF, BMP, JPEG or PNG file, known by its contents, and drops any transparency.
/// None when it is damaged or too large, which is found out before memory is taken.
OwnedBitmap decode_image(std::span<const std::uint8_t> file);

} // namespace platform

#pragma once

#include "platform/graphics/geometry.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

enum class ImageFormat { gif, bmp, jpeg, png };

struct ImageHeader {
    ImageFormat format;
    SIZE size; ///< What a decoder would take memory for. Any numbers, negative ones included.
};

/// Nothing for another format, and for a file that a decoder cannot be trusted with.
std::optional<ImageHeader> read_image_header(std::span<const std::uint8_t> file);

} // namespace platform

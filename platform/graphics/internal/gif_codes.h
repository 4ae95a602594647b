#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// Whether a GIF frame's compressed data, from its code-size byte on, yields all its pixels by
/// codes that exist. SDL2_image does not check, and on other data writes outside its memory.
bool has_sound_gif_codes(std::span<const std::uint8_t> data, std::int64_t pixel_count);

} // namespace platform

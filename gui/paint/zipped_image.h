#pragma once

#include "platform/graphics/handles.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tessel {

/// The framework's own reader of uncompressed BMP files, for archive entries that the device's
/// decoder turns down. None when the header does not fit the entry.
platform::OwnedBitmap load_zipped_image(std::u16string_view entry_name,
                                        std::span<const std::uint8_t> entry);

} // namespace tessel

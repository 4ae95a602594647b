#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Appends little-endian fields. A value keeps as many of its low bytes as its field has.
struct ByteWriter {
    void u8(std::uint32_t value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void u16(std::uint32_t value) { u8(value), u8(value >> 8); }
    void u32(std::uint32_t value) { u16(value), u16(value >> 16); }

    void letters(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void units(std::u16string_view text) {
        for (const char16_t unit : text)
            u16(unit);
    }

    std::vector<std::uint8_t> bytes;
};

} // namespace platform

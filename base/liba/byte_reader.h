#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace liba {

/// Reads little-endian fields from bytes that came from a file. A read or a move past the end
/// gives zeros and fails the reader for good, so one is_good() can follow a run of reads.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes) {
        skip(position);
    }

    bool is_good() const { return good_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    /// The next `count` bytes, or none when there are fewer.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > remaining()) {
            good_ = false;
            position_ = bytes_.size();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    void skip(std::size_t count) { take(count); }

    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

private:
    template <typename Unsigned>
    Unsigned read() {
        Unsigned value = 0;
        int shift = 0;
        for (const std::uint8_t byte : take(sizeof(Unsigned))) {
            value |= static_cast<Unsigned>(Unsigned{byte} << shift);
            shift += 8;
        }
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool good_ = true;
};

inline std::string_view as_text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace liba

/*
 * Recognises a picture file by its first bytes and finds its size without decoding it. A table
 * pairs each signature with a reader that walks the format's structure, and the readers also
 * refuse some files that the decoder would handle badly. All reading goes through Fields, whose
 * zeros past the end stop the GIF and JPEG walks on truncated files.
 */
#include "platform/graphics/internal/image_header.h"

#include "platform/graphics/internal/gif_codes.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

/// The fields of a file by position. Past the end, every byte is 0.
struct Fields {
    std::span<const std::uint8_t> bytes;

    int u8(std::size_t at) const { return at < bytes.size() ? bytes[at] : 0; }
    int little16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    int little32(std::size_t at) const { return little16(at) | little16(at + 2) << 16; }
    int big16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
    // A top bit that is set makes the result negative, so callers must cope with that.
    int big32(std::size_t at) const { return big16(at) << 16 | big16(at + 2); }

    bool holds(std::size_t at, std::string_view text) const {
        // Letters are taken as unsigned bytes, or signature bytes such as 0xFF would never match.
        return std::ranges::all_of(text, [&](std::uint8_t letter) { return u8(at++) == letter; });
    }
};

std::optional<SIZE> png_size(Fields file) {
    constexpr std::size_t chunk_frame = 12;
    if (!file.holds(12, "IHDR")) return std::nullopt;
    // The decoder does not notice the end of a file that was cut short, and can read on for ever.
    for (std::size_t at = 8; !file.holds(at + 4, "IEND");) {
        // A chunk has 12 bytes around its data, so a 13-byte IHDR at 8 is followed by a chunk at
        // 33. The unsigned cast keeps a huge length from becoming a step backwards.
        at += chunk_frame + static_cast<std::uint32_t>(file.big32(at));
        if (at >= file.bytes.size()) return std::nullopt;
    }
    return SIZE{file.big32(16), file.big32(20)};
}

std::optional<SIZE> bmp_size(Fields file) {
    constexpr int short_header_size = 12;
    if (file.little32(14) == short_header_size) return SIZE{file.little16(18), file.little16(20)};
    // A negative height marks rows stored from the top down. Widening first lets even INT_MIN be
    // negated, and saturate brings the result back into range.
    return SIZE{file.little32(18), saturate(std::abs(std::int64_t{file.little32(22)}))};
}

std::size_t gif_palette_bytes(int flags) {
    // The low three bits give the number of colours: 7 means 2 << 7 = 256 colours, or 768 bytes.
    return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0;
}

/// The size of the first frame, which is the one that gets decoded.
std::optional<SIZE> gif_size(Fields file) {
    constexpr int graphic_control = 0xF9;

    // The signature and screen descriptor take 13 bytes, and the optional global palette follows.
    std::size_t at = 13 + gif_palette_bytes(file.u8(10));
    while (file.u8(at) == '!') {
        if (file.u8(at + 1) == graphic_control && file.u8(at + 2) != 4) return std::nullopt;
        // Hops from one length byte to the next until the 0 that ends the extension.
        for (at += 2; file.u8(at) != 0;)
            at += 1 + file.u8(at);
        ++at;
    }
    const SIZE size{file.little16(at + 5), file.little16(at + 7)};
    // The image descriptor takes 10 bytes and may be followed by a local palette; then comes the
    // code-size byte. The comparison with the file's size below must precede subspan, which
    // requires an offset within the file.
    const std::size_t data = at + 10 + gif_palette_bytes(file.u8(at + 9));
    if (file.u8(at) != ',' || data > file.bytes.size() ||
        !has_sound_gif_codes(file.bytes.subspan(data), std::int64_t{size.cx} * size.cy))
        return std::nullopt;
    return size;
}

std::optional<SIZE> jpeg_size(Fields file) {
    constexpr int marker_prefix = 0xFF;
    for (std::size_t at = 2; file.u8(at) == marker_prefix;) {
        const int marker = file.u8(at + 1);
        // These two lie in the range of the frame markers but introduce tables.
        const bool is_table = marker == 0xC4 || marker == 0xCC;
        const bool starts_frame = marker >= 0xC0 && marker <= 0xCF && !is_table;
        // The height is stored before the width.
        if (starts_frame) return SIZE{file.big16(at + 7), file.big16(at + 5)};

        // Other markers below 0xDB end the search, among them 0xDA, after which compressed data
        // begins.
        const bool has_length = is_table || marker >= 0xDB;
        if (!has_length) break;
        // A repeated 0xFF is padding and is skipped singly. A segment's length counts its own two
        // bytes but not the marker, so length 16 means a step of 18.
        at += marker == marker_prefix ? 1 : 2 + file.big16(at + 2);
    }
    return std::nullopt;
}

struct Format {
    ImageFormat format;
    std::string_view signature;
    std::optional<SIZE> (*read_size)(Fields);
};

// The signatures differ in their first byte, so at most one entry matches and their order does not
// matter.
constexpr Format formats[] = {
    {ImageFormat::gif, "GIF8", gif_size},
    {ImageFormat::bmp, "BM", bmp_size},
    {ImageFormat::jpeg, "\xFF\xD8", jpeg_size},
    {ImageFormat::png, "\x89PNG", png_size},
};

} // namespace

std::optional<ImageHeader> read_image_header(std::span<const std::uint8_t> file) {
    const Fields fields{file};
    for (const Format& format : formats) {
        if (!fields.holds(0, format.signature)) continue;
        // The size is as the file states it and may be zero or negative; decode_image rejects that
        // through has_room_for_bitmap.
        if (const auto size = format.read_size(fields)) return ImageHeader{format.format, *size};
    }
    return std::nullopt;
}

} // namespace platform

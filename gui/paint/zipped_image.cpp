/*
 * Turns the bytes of an uncompressed BMP into a bitmap of Pixel values. read_header checks the
 * fields and collects the palette, load_zipped_image makes sure that the rows are all present, and
 * read_pixel then converts one pixel at a time from any of the accepted depths. Input that fails a
 * check gives an empty result before a bitmap is made.
 */
#include "gui/paint/zipped_image.h"

#include "base/liba/byte_reader.h"
#include "base/os/log.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_decoder.h"
#include "platform/graphics/surface.h"

#include <cstdlib>

namespace tessel {
namespace {

using namespace platform;

constexpr std::uint16_t signature = 'B' | 'M' << 8;
constexpr Pixel color_bits = 0xFFFFFF;

struct Header {
    std::uint32_t pixel_offset = 0;
    int width = 0;
    int height = 0; ///< Negative when the top row comes first.
    int bit_count = 0;
    std::vector<Pixel> palette;

    // Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits need 9 bytes and take up 12.
    int row_bytes() const { return (bit_count * width + 31) / 32 * 4; }
};

bool is_plausible(const Header& header) {
    constexpr int bit_counts[] = {1, 2, 4, 8, 16, 24, 32};
    // The lower bound on the height also keeps INT_MIN away from std::abs.
    return std::ranges::count(bit_counts, header.bit_count) == 1 && header.width > 0 &&
           header.width <= max_image_side && header.height >= -max_image_side &&
           header.height <= max_image_side;
}

// The fields up to the palette add up to 54 bytes, and the palette is read right after them. Input
// that ends too early is noticed only by is_good at the end.
std::optional<Header> read_header(liba::ByteReader reader) {
    Header header;
    if (reader.u16() != signature) return std::nullopt;
    reader.skip(8); // File size and two reserved fields
    header.pixel_offset = reader.u32();
    reader.skip(4); // Header size
    header.width = reader.i32();
    header.height = reader.i32();
    reader.skip(2); // Planes
    header.bit_count = reader.u16();
    const bool is_compressed = reader.u32() != 0;
    reader.skip(20); // Image size, resolution and colour counts
    if (is_compressed || !is_plausible(header)) return std::nullopt;

    // This has to follow the plausibility check, which limits the shift. The table gets an entry
    // for each index a pixel can hold, such as 16 for 4 bits.
    if (header.bit_count <= 8) header.palette.resize(1 << header.bit_count);
    for (Pixel& color : header.palette)
        color = reader.u32() & color_bits;
    if (!reader.is_good()) return std::nullopt;
    return header;
}

Pixel from_five_bit_channels(std::uint32_t packed) {
    const Pixel high_bits =
        (packed & 0x7C00) << 9 | (packed & 0x03E0) << 6 | (packed & 0x001F) << 3;
    // Copies each channel's top three bits into its empty low ones, so that 31 becomes 255 and not
    // 248.
    return high_bits | (high_bits >> 5 & 0x070707);
}

Pixel read_pixel(const Header& header, std::span<const std::uint8_t> row, int x) {
    const int bit = x * header.bit_count;
    liba::ByteReader reader(row, bit / 8);
    // The shift drops the pixels to the right, and the remainder those to the left. In the 4-bit
    // byte 0xA7, x = 0 gives index 10 and x = 1 gives 7.
    if (!header.palette.empty())
        return header
            .palette[(reader.u8() >> (8 - header.bit_count - bit % 8)) % header.palette.size()];
    // Read in a statement of its own, because the operands of | are evaluated in no fixed order.
    const Pixel low_bytes = reader.u16();
    return header.bit_count == 16 ? from_five_bit_channels(low_bytes)
                                  : low_bytes | reader.u8() << 16;
}

} // namespace

OwnedBitmap load_zipped_image(std::u16string_view entry_name, std::span<const std::uint8_t> entry) {
    const auto header = read_header(liba::ByteReader(entry));
    if (!header) return {};

    const int rows = std::abs(header->height);
    const int pixel_bytes = rows * header->row_bytes();
    liba::ByteReader reader(entry, header->pixel_offset);
    if (std::cmp_less(reader.remaining(), pixel_bytes)) return {};

    Surface* bits = nullptr;
    OwnedBitmap bitmap{CreateDIBSection({header->width, rows}, bits)};
    if (!bitmap) return {};
    os::log() << "load_zipped_image: " << entry_name << " - " << pixel_bytes << u"\n";

    for (int i = 0; i < rows; ++i) {
        const auto row = reader.take(header->row_bytes());
        // Of three rows stored bottom first, the first one read goes to y = 2.
        const int y = header->height < 0 ? i : rows - 1 - i;
        for (int x = 0; x < header->width; ++x)
            bits->at(x, y) = read_pixel(*header, row, x);
    }
    return bitmap;
}

} // namespace tessel

/*
 * Encodes small surfaces into real PNG, BMP, GIF and JPEG files with to_image_file, whose options
 * pick the format, and hands the bytes to the decoder. GIF frames that are malformed are written
 * out by hand instead. read_image_header is tested separately because it can report a size that
 * decode_image then refuses.
 */
#include "platform/graphics/image_decoder.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/internal/image_header.h"
#include "tests/support/pixel_art.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_literals;
using test::as_bytes;
using test::to_image_file;

TEST(ImageDecoder, RefusesASideBeyondTheLimit) {
    for (const char* options : {"-c:v png", "-c:v bmp", "-c:v gif", "-c:v mjpeg"}) {
        SCOPED_TRACE(options);
        // A side of exactly the limit must pass and one pixel more must fail, here once as width
        // and once as height. The header still gives the true size of the refused file.
        const std::string longest = to_image_file(Surface({max_image_side, 2}), options);
        const std::string too_tall = to_image_file(Surface({2, max_image_side + 1}), options);
        EXPECT_TRUE(decode_image(as_bytes(longest)));
        EXPECT_FALSE(decode_image(as_bytes(too_tall)));
        EXPECT_EQ(read_image_header(as_bytes(too_tall))->size, (SIZE{2, max_image_side + 1}));
    }
}

TEST(ImageDecoder, ComesBackFromAFileCutShortAnywhere) {
    for (const char* options : {"-c:v png", "-c:v bmp", "-c:v gif", "-c:v mjpeg"}) {
        const std::string file = to_image_file(test::from_art("abc def"), options);
        // Results are ignored here, since a file that lacks only its last bytes may still decode;
        // each call just has to return. A third of a file is too little in any of the formats.
        for (std::size_t length = 0; length < file.size(); ++length)
            decode_image(as_bytes(file).first(length));
        EXPECT_FALSE(decode_image(as_bytes(file).first(file.size() / 3))) << options;
    }
}

TEST(ImageDecoder, KeepsUnsoundGifFramesFromTheLibrary) {
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const auto screen = "GIF89a\1\0\1\0\0\0\0"s;
    const auto bad_code_size = ",\0\0\0\0\1\0\1\0\0\x7F"s;
    const auto huge = ",\0\0\0\0\xFF\xFF\xFF\xFF\0\2\0"s;
    const auto codes_in_a_circle =
        ",\3\2\2\2\3\3\3\3\4\6\4\4\4\4\4\x08\6\6\2\2\3\2\2\2\3\3\3\6\5\6"s +
        std::string(28, '\x1D') + "\xC3\0\0\0"s + std::string(6, '\x1D');
    // The oversized frame is tried both alone and behind another bad one, so a fault in the first
    // frame must not let the second through.
    for (const std::string& frames : {huge, bad_code_size + huge, codes_in_a_circle})
        EXPECT_FALSE(read_image_header(as_bytes(screen + frames)));
}

TEST(ImageDecoder, ReadsAGifThatFillsItsCodeTable) {
    // Noise has few repeated runs, so the encoder keeps adding codes until the table, at most 4096
    // in a GIF, is full. The size check proves that the noise was there: 40,000 plain grey pixels
    // would shrink to far less.
    const std::string file =
        to_image_file(Surface({200, 200}, 0x808080), "-vf noise=alls=100 -c:v gif");
    EXPECT_GT(file.size(), 10'000U);
    EXPECT_TRUE(decode_image(as_bytes(file)));
}

TEST(ImageDecoder, KeepsTheColourOfTransparentPixels) {
    // The filter sets alpha to zero and leaves the colour, which must come back as it was, neither
    // black nor blended with a background.
    const std::string file =
        to_image_file(Surface({2, 2}, 0x336699), "-vf format=rgba,colorchannelmixer=aa=0 -c:v png");
    const OwnedBitmap bitmap = decode_image(as_bytes(file));
    const OwnedDC dc{CreateCompatibleDC()};
    SelectObject(dc.get(), bitmap.get());
    EXPECT_EQ(GetPixel(dc.get(), {1, 1}), RGB(0x33, 0x66, 0x99));
}

} // namespace
} // namespace platform

// Any bytes as one of a skin's picture files.

#include "platform/graphics/image_decoder.h"
#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

namespace fuzz {
namespace {

// The result is dropped, as a refused picture is as good as a decoded one.
void run(std::string_view input) {
    platform::decode_image(test::as_bytes(input));
}

std::vector<std::string> make_seeds() {
    std::vector<std::string> seeds;
    // Each entry is pasted unquoted after -c, so it may bring its own -pix_fmt. The final dash
    // sends the picture to standard output.
    for (const std::string codec : {"png", "png -pix_fmt pal8", "gif", "mjpeg", "bmp",
                                    "bmp -pix_fmt pal8", "bmp -pix_fmt rgb565le"})
        seeds.push_back(test::run_command(
            "ffmpeg -v error -f lavfi -i testsrc=size=16x12 -frames 1 -f image2pipe -c " + codec +
            " -"));
    return seeds;
}

const bool added = add_target({"picture", run, make_seeds});

} // namespace
} // namespace fuzz

/*
 * Converts small pictures between text, surfaces and image files. from_art() and to_art() share
 * art_pixel() as the one definition of the colours, and to_image_file() hands the output of
 * to_bmp() to ffmpeg through a temporary folder.
 */
#include "tests/support/pixel_art.h"

#include "tests/support/test_storage.h"

namespace test {

using platform::Pixel;
using platform::Surface;

// For example, 'a' is 97, which gives 97, 158 and 48 from the highest channel to the lowest, or
// 0x619E30.
Pixel art_pixel(char symbol) {
    if (symbol == '#') return 0x000000;
    if (symbol == '.') return 0xFFFFFF;
    // The channels differ, so that mixing them up shows.
    return symbol << 16 | (255 - symbol) << 8 | symbol / 2;
}

Surface from_art(std::string_view art) {
    // The first space ends the first row, and the other rows must be as long. "ab# cd." has 7
    // characters and a width of 3, so (7 + 1) / (3 + 1) makes 2 rows.
    const int width = static_cast<int>(std::min(art.find(' '), art.size()));
    Surface surface({width, static_cast<int>(art.size() + 1) / (width + 1)});
    auto pixel = surface.pixels().begin();
    for (const char symbol : art)
        if (symbol != ' ') *pixel++ = art_pixel(symbol);
    return surface;
}

std::string to_art(const Surface& surface) {
    std::string art;
    for (int y = 0; y < surface.height(); ++y) {
        if (y > 0) art += ' ';
        for (const Pixel pixel : surface.row(y)) {
            char symbol = '?';
            // The highest channel holds the symbol itself, so it serves as a guess, which counts
            // only if art_pixel() gives the very same colour back.
            for (const char candidate : {'#', '.', static_cast<char>(pixel >> 16 & 0x7F)})
                if (art_pixel(candidate) == pixel) symbol = candidate;
            art += symbol;
        }
    }
    return art;
}

std::string to_bmp(const Surface& surface) {
    std::string file = "BM";
    const auto append = [&file](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            file += static_cast<char>(value >> shift);
    };
    // The two headers take 54 bytes: "BM" and the 13 fields below. The negative height means that
    // rows run from the top down, and 32 << 16 | 1 packs two 16-bit fields, one plane and 32 bits
    // to the pixel.
    const int file_size = 54 + static_cast<int>(surface.pixels().size_bytes());
    for (const int field :
         {file_size, 0, 54, 40, surface.width(), -surface.height(), 32 << 16 | 1, 0, 0, 0, 0, 0, 0})
        append(field);
    std::ranges::for_each(surface.pixels(), append);
    return file;
}

std::string to_image_file(const Surface& surface, const std::string& options) {
    const TemporaryFolder folder;
    write_file(folder.path() / "in.bmp", to_bmp(surface));
    return run_command("ffmpeg -v error -nostdin -i " + shell_word(folder.path() / "in.bmp") + " " +
                       options + " -f image2pipe -");
}

} // namespace test

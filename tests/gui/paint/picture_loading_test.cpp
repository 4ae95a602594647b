/*
 * Loads pictures by name from a skin's folder or archive and checks them by painting, then hands
 * bitmap files straight to `load_zipped_image`. The fixture writes image files beside the skin
 * path, and a test may pack them into an archive at that very path. Pictures are then asked for
 * without a file extension, and what lands on a sheet is compared with letter art. In that art 'z'
 * is the sheet's untouched background.
 */
#include "gui/paint/picture.h"

#include "gui/paint/hdc_selector.h"
#include "gui/paint/zipped_image.h"
#include "platform/graphics/drawing.h"
#include "tests/gui/paint/sheet.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using platform::Surface;
using test::from_art;
using test::to_bmp;
using test::to_image_file;

constexpr std::u16string_view skin = u"%app_path%/skin/test.skin";
const std::string exact_palette = "-vf 'split[a][b];[a]palettegen[p];[b][p]paletteuse' ";

class PictureLoading : public testing::Test {
protected:
    void put(const std::u16string& file, std::string_view bytes) {
        storage_.write(u"%app_path%/skin/" + file, bytes);
    }

    /// Moves the files put so far into the skin's archive.
    void zip() {
        // The -m switch deletes the files once they are packed, so whatever is put after this call
        // lies in the folder alone. -0 stores the entries uncompressed.
        test::run_command("cd " + test::shell_word(storage_.program() / "skin") +
                          " && zip -q -0 -m test.skin *");
    }

    static Surface shown(std::u16string_view name, Point size, int scale = 1) {
        // With both ends at `size` the image has no right or lower border, so an image of that
        // size comes out pixel for pixel.
        Picture picture(skin, name, false, scale);
        picture.set_inner_end(size);
        picture.set_outer_end(size);
        test::Sheet sheet(size);
        picture.paint(sheet.canvas, {}, size);
        return sheet.surface;
    }

    static bool loads(std::u16string_view name) { return Picture(skin, name, false).has_image(); }

private:
    test::TestStorage storage_;
};

TEST_F(PictureLoading, ReadsEachFormatFromTheFolder) {
    const Surface image = from_art("abc de#");
    put(u"png.png", to_image_file(image, "-c:v png -pix_fmt rgb24"));
    put(u"indexed.png", to_image_file(image, exact_palette + "-c:v png"));
    put(u"bmp.bmp", to_image_file(image, "-c:v bmp -pix_fmt bgr24"));
    put(u"gif.gif", to_image_file(image, exact_palette + "-c:v gif"));
    for (const auto* name : {u"png", u"indexed", u"bmp", u"gif"})
        EXPECT_EQ(test::to_art(shown(name, {3, 2})), "abc de#");

    put(u"grey.png", to_image_file(Surface({2, 2}, 0x414141), "-c:v png -pix_fmt gray"));
    EXPECT_EQ(shown(u"grey", {2, 2}).at(1, 1), 0x414141);

    // JPEG is lossy, so the low four bits of each channel are masked off. 0xC8, 0x88 and 0x48 lie
    // mid-range, which tolerates an error from -8 to +7 per channel.
    put(u"jpeg.jpg", to_image_file(Surface({8, 8}, 0xC88848), "-c:v mjpeg -q:v 1"));
    EXPECT_EQ(shown(u"jpeg", {8, 8}).at(4, 4) & 0xF0F0F0, 0xC08040);
}

TEST_F(PictureLoading, TheArchiveComesFirstAndHasTheLastWord) {
    put(u"Gif.GIF", to_image_file(from_art("a.c"), exact_palette + "-c:v gif"));
    put(u"gif_1.bmp", to_bmp(from_art(".#.")));
    put(u"gif.bmp", to_bmp(from_art("xxx")));
    put(u"bmp.bmp", to_image_file(from_art("def"), exact_palette + "-c:v bmp"));
    put(u"broken.gif", "GIF89a");
    put(u"short.bmp", to_bmp(from_art("abc def")).substr(0, 70));
    zip();
    // These folder files share their names with archive entries, except `beside`, which the
    // archive lacks.
    for (const auto* file : {u"gif.bmp", u"broken.bmp", u"short.bmp", u"beside.bmp"})
        put(file, to_bmp(from_art("yyy")));
    put(u"beside.png", "not a picture");

    // `gif` finds Gif.GIF despite the case and ahead of the archive's gif.bmp. The black middle of
    // gif_1 lets the background through, hence "azc".
    EXPECT_EQ(test::to_art(shown(u"gif", {3, 1})), "azc");
    EXPECT_EQ(test::to_art(shown(u"bmp", {3, 1})), "def");
    // In the folder an unreadable beside.png does not stop the search: beside.bmp is still used.
    EXPECT_EQ(test::to_art(shown(u"beside", {3, 1})), "yyy");
    // A damaged archive entry ends the search, so the good folder files of the same names are not
    // used instead.
    EXPECT_FALSE(loads(u"broken"));
    EXPECT_FALSE(loads(u"short"));
    EXPECT_FALSE(loads(u"missing"));
}

TEST_F(PictureLoading, PrefersAFileDrawnForTheScale) {
    put(u"icon.bmp", to_bmp(from_art("ab")));
    put(u"icon_x2.bmp", to_bmp(from_art("ABCD EFGH")));
    EXPECT_EQ(test::to_art(shown(u"icon", {4, 2}, 2)), "ABCD EFGH");
    // There is no icon_x3, so the plain 2 by 1 icon is enlarged: 2 * 3 by 1 * 3 pixels.
    EXPECT_EQ(test::to_art(shown(u"icon", {6, 3}, 3)), "aaabbb aaabbb aaabbb");
    // At this scale the icon would measure 200,000 by 100,000 pixels; the picture ends up without
    // an image.
    EXPECT_FALSE(Picture(skin, u"icon", false, 100'000).has_image());
}

TEST_F(PictureLoading, SharesAnImageUntilItsLastPictureGoes) {
    put(u"icon.bmp", to_bmp(from_art("ab")));
    Picture first(skin, u"icon", false);
    // `first` keeps the loaded image in use, so the new file content must not show yet. A
    // different scale gets an image of its own.
    put(u"icon.bmp", to_bmp(from_art("cd")));
    EXPECT_EQ(test::to_art(shown(u"icon", {2, 1})), "ab");
    EXPECT_NE(Picture(skin, u"icon", false, 2).get_rep(), first.get_rep());
    // Pictures made inside `shown` are gone by now, so this drops the last user and the next load
    // reads the file again.
    first = {};
    EXPECT_EQ(test::to_art(shown(u"icon", {2, 1})), "cd");
}

TEST(ZippedImage, ReadsEachBitCount) {
    // Nine pixels a row leave padding at every depth: 27 bytes become 28 at 24 bits, and 2 become
    // 4 at one bit. The one-bit and 555 cases keep to two colours that survive the conversion.
    const std::pair<std::string, const char*> cases[] = {
        {"-pix_fmt monob", "#..#.###. ..#...#.#"},    {exact_palette, "abcdefghi jklmnopqr"},
        {"-pix_fmt rgb555le", "#..#.###. ..#...#.#"}, {"-pix_fmt bgr24", "abcdefghi jklmnopqr"},
        {"-pix_fmt bgra", "abcdefghi jklmnopqr"},
    };
    for (const auto& [options, art] : cases) {
        const std::string file = to_image_file(from_art(art), options + " -c:v bmp");
        const platform::OwnedBitmap bitmap = load_zipped_image(u"a.bmp", test::as_bytes(file));
        test::Sheet sheet({9, 2});
        // The temporary selector lives until the end of this statement, which keeps the bitmap
        // selected during the copy.
        BitBlt(sheet.dc.get(), {}, {9, 2}, HDCSelector(bitmap.get()).get_dc(), {},
               platform::SRCCOPY);
        EXPECT_EQ(sheet.art(), art) << options;
    }
}

TEST(ZippedImage, RefusesAHeaderThatDoesNotFitItsEntry) {
    // Byte offsets of the fields in a BMP file.
    enum Field { pixel_offset = 10, width = 18, height = 22, bit_count = 28, compression = 30 };
    const std::pair<Field, int> cases[] = {
        {pixel_offset, 55}, {pixel_offset, -1}, {width, 4},        {width, -3},    {width, INT_MAX},
        {height, 3},        {height, 0},        {height, INT_MIN}, {bit_count, 0}, {bit_count, 8},
        {bit_count, 7},     {bit_count, 65535}, {compression, 1},
    };
    const std::string sound = to_bmp(from_art("abc def"));
    // Shows that the unaltered file loads, so each refusal below comes from the one altered field.
    EXPECT_TRUE(load_zipped_image(u"a.bmp", test::as_bytes(sound)));
    for (const auto& [field, value] : cases) {
        std::string file = sound;
        // Writes four bytes, lowest first. `bit_count` has just two, so its upper half lands on
        // `compression`, where these values put zeros.
        for (int i = 0; i < 4; ++i)
            file[field + i] = static_cast<char>(value >> 8 * i);
        EXPECT_FALSE(load_zipped_image(u"a.bmp", test::as_bytes(file))) << field << ": " << value;
    }
}

} // namespace
} // namespace tessel

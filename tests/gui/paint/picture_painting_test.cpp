/*
 * Paints pictures cut into corners, edges and a centre, and compares the pixels with letter art.
 * `put` stores an image, and a mask or alpha map goes beside it under the same name with `_1` or
 * `_8`. `cut` loads the image by its plain name and sets the cutting lines; `painted` and `hits`
 * then read the result as pixels or as hit-test answers. Layout coordinates count pixels of the
 * scaled image, so they grow with the scale.
 */
#include "gui/paint/picture.h"

#include "tests/gui/paint/sheet.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>

#include <random>

namespace tessel {
namespace {

using platform::Surface;
using test::from_art;
using test::Sheet;

class PicturePainting : public testing::Test {
protected:
    void put(const std::u16string& name, const Surface& image) {
        storage_.write(u"/skin/" + name + u".bmp", test::to_bmp(image));
    }

    // `scale` selects or enlarges the image but does not touch `layout`, which must already be
    // given in scaled pixels.
    static Picture cut(std::u16string_view name, const PictureLayout& layout, int scale = 1) {
        Picture picture(u"/skin/test.skin", name, layout.stretch, scale);
        picture.set_outer_origin(layout.outer_origin);
        picture.set_inner_origin(layout.inner_origin);
        picture.set_inner_end(layout.inner_end);
        picture.set_outer_end(layout.outer_end);
        return picture;
    }

    static std::string painted(const Picture& picture, Point size) {
        Sheet sheet(size);
        picture.paint(sheet.canvas, {}, size);
        return sheet.art();
    }

    /// '.' where the picture is opaque, with a margin of one pixel to the left and right.
    static std::string hits(const Picture& picture, int width) {
        std::string row;
        // The target starts at x = 10, so x = 9 and x = 10 + width are the margin pixels just
        // outside it.
        for (int x = 9; x <= 10 + width; ++x)
            row += picture.is_transparent({x, 20}, {10, 20}, {width, 1}) ? '#' : '.';
        return row;
    }

private:
    test::TestStorage storage_;
};

TEST_F(PicturePainting, StretchesOrTilesBetweenTheCorners) {
    put(u"frame", from_art("##### #AbcD #efgh #ijkl #MnoP"));
    Picture picture = cut(u"frame", {{1, 1}, {2, 2}, {4, 4}, {5, 5}, true});
    // The outer cut runs from 1 to 5, giving 4. The borders are 2 - 1 and 5 - 4 wide, giving 2
    // together. The '#' row and column lie outside the cut and must not appear.
    EXPECT_EQ(picture.get_size(), (Point{4, 4}));
    EXPECT_EQ(picture.get_border_size(), (Point{2, 2}));
    // Borders keep one pixel, leaving 5 by 3 for the 2 by 2 centre. Stretching gives bbbcc across,
    // tiling bcbcb.
    EXPECT_EQ(painted(picture, {7, 5}), "AbbbccD efffggh efffggh ijjjkkl MnnnooP");
    picture.set_stretch(false);
    EXPECT_EQ(painted(picture, {7, 5}), "AbcbcbD efgfgfh ijkjkjl efgfgfh MnononP");
}

TEST_F(PicturePainting, SqueezesBordersThatDoNotFit) {
    put(u"bar", from_art("abcdefghXABCDEF"));
    // Left border, right border, target width. Both sides share the shortage, the right one taking
    // the odd pixel: for 9 the 14 border pixels are 5 too many, so 8 - 2 = 6 and 6 - 3 = 3 remain.
    // A side that runs out leaves the width to the other, as with 1 and 10 in 5. What remains are
    // the outermost pixels.
    const std::tuple<int, int, int, const char*> cases[] = {
        {8, 6, 14, "abcdefghABCDEF"}, {8, 6, 10, "abcdefCDEF"},
        {8, 6, 9, "abcdefDEF"},       {8, 6, 3, "abc"},
        {1, 10, 5, "BCDEF"},          {10, 1, 5, "abcde"},
    };
    for (const auto& [left, right, width, expected] : cases)
        EXPECT_EQ(painted(cut(u"bar", {{}, {left, 0}, {15 - right, 1}, {15, 1}}), {width, 1}),
                  expected);
}

TEST_F(PicturePainting, FillsPartsOfOneUnscaledPixelWithTheirFirstColour) {
    put(u"dot_x2", from_art("abcdef ghijkl mnopqr stuvwx ABCDEF GHIJKL"));
    // At scale 2 the middle part spans 2 to 4, one unscaled pixel. The top edge therefore fills
    // with 'c', its first colour, and the centre with 'o', while the corners are copied exactly.
    EXPECT_EQ(painted(cut(u"dot", {{}, {2, 2}, {4, 4}, {6, 6}}, 2), {7, 5}),
              "abcccef ghccckl mmoooqq ABCCCEF GHCCCKL");
}

TEST_F(PicturePainting, LeavesTheBackgroundWhereTheMaskIsBlack) {
    put(u"ring", from_art(".a. b.c .d."));
    put(u"ring_1", from_art("#.# .#. #.#"));
    // An all-black alpha map would hide the whole image, so this also shows that the mask takes
    // precedence.
    put(u"ring_8", from_art("### ### ###"));
    EXPECT_EQ(painted(cut(u"ring", {{}, {1, 1}, {2, 2}, {3, 3}}), {4, 4}), "zaaz bzzc bzzc zddz");
    EXPECT_EQ(painted(cut(u"ring", {{}, {}, {3, 3}, {3, 3}, true}), {6, 3}),
              "zzaazz bbzzcc zzddzz");
    // Without a ring_x2 the image is doubled to 6 by 6, and its mask with it; the target shows the
    // first 5 by 3 pixels of that.
    EXPECT_EQ(painted(cut(u"ring", {{}, {}, {6, 6}, {6, 6}}, 2), {5, 3}), "zzaaz zzaaz bbzzc");
}

TEST_F(PicturePainting, BlendsByTheBlueOfTheAlphaMap) {
    Surface opacity({3, 1});
    // Full red and green with zero blue must still count as fully transparent.
    opacity.at(0, 0) = 0xFFFF00;
    opacity.at(1, 0) = 0x000040;
    opacity.at(2, 0) = 0x0000FF;
    put(u"glow", Surface({3, 1}, 0xFF8000));
    put(u"glow_8", opacity);

    Sheet sheet({5, 1}, 0x0040C0);
    cut(u"glow", {{}, {1, 0}, {2, 1}, {3, 1}}).paint(sheet.canvas, {}, {4, 1});
    // The values follow (colour * a + background * (256 - a)) / 256, rounded down. For a = 0x40,
    // green is (128 * 64 + 64 * 192) / 256 = 80 = 0x50. For a = 0xFF, red is 255 * 255 / 256 =
    // 254, so even the highest opacity falls just short of the full colour. The fifth pixel lies
    // beyond the target.
    EXPECT_EQ(std::vector(sheet.surface.pixels().begin(), sheet.surface.pixels().end()),
              (std::vector<platform::Pixel>{0x0040C0, 0x3F5090, 0x3F5090, 0xFE7F00, 0x0040C0}));
}

TEST_F(PicturePainting, PaintsTheSamePixelsThroughAnyClip) {
    put(u"soft", from_art("abcde fghij klmno pqrst uvwxy"));
    put(u"soft_8", from_art("#.A#. 0.#a. .#.9# Z.#.x #k.#."));
    for (const bool stretch : {false, true}) {
        const Picture picture = cut(u"soft", {{}, {1, 1}, {4, 4}, {5, 5}, stretch});
        Sheet whole({200, 150});
        picture.paint(whole.canvas, {-7, 3}, {201, 140});

        Sheet pieces({200, 150});
        // The pieces adjoin without overlapping, so each pixel is blended once. They match the
        // whole only if tiling and stretching count from the picture's corner and not from the
        // clip's.
        for (int y = 0; y < 150; y += 31) {
            for (int x = 0; x < 200; x += 17) {
                const ClipScope clip(pieces.canvas, {x, y}, {17, 31});
                picture.paint(pieces.canvas, {-7, 3}, {201, 140});
            }
        }
        EXPECT_EQ(pieces.surface, whole.surface);
    }
}

TEST_F(PicturePainting, HitTestFollowsTheMaskThroughTheParts) {
    put(u"plain", from_art("aaaaa"));
    put(u"masked", from_art(".a.a."));
    put(u"masked_1", from_art("#.#.#"));
    put(u"soft", from_art("aaaaa"));
    put(u"soft_8", from_art("#a#.#"));
    const PictureLayout tiled{{}, {1, 0}, {3, 1}, {5, 1}, false};
    const PictureLayout stretched{{}, {1, 0}, {3, 1}, {5, 1}, true};

    // The left border is '#', the centre ".#" repeats three times, and the right border is ".#"; a
    // margin pixel encloses them.
    EXPECT_EQ(hits(cut(u"masked", tiled), 9), "##.#.#.#.##");
    // The centre "a#" stretches to three pixels each. The partly opaque 'a' counts as a hit.
    EXPECT_EQ(hits(cut(u"soft", stretched), 9), "##...###.##");
    EXPECT_EQ(hits(cut(u"masked", {{}, {1, 0}, {1, 1}, {2, 1}}), 5), "##.##.#");
    EXPECT_EQ(hits(cut(u"plain", tiled), 3), "#...#");
    // A named picture whose file is absent is still hit within its bounds, whereas a default one
    // is hit nowhere.
    EXPECT_EQ(hits(cut(u"missing", tiled), 3), "#...#");
    EXPECT_EQ(hits(Picture{}, 3), "#####");
}

TEST_F(PicturePainting, SurvivesAnyLayoutAndAnyTarget) {
    for (const auto* name : {u"plain", u"masked", u"soft"})
        put(name, from_art("abc def ghi"));
    // Both the mask and the alpha map differ in size from their 3 by 3 images.
    put(u"masked_1", from_art("#."));
    put(u"soft_8", from_art("a b c d"));
    // Holding these keeps the three images loaded, so the loop below reuses them instead of
    // reading files 30,000 times. The assertion on `get_rep` confirms it.
    const Picture pictures[] = {cut(u"plain", {}), cut(u"masked", {}), cut(u"soft", {})};

    std::mt19937 random(1);
    const auto point = [&] {
        // With the extremes, a plain difference such as 9 - INT_MIN does not fit an int. Zero is
        // listed twice to make empty parts more frequent.
        constexpr int values[] = {INT_MIN, -2'000'000'000, -9, -1, 0, 0, 1, 2, 3, 9, INT_MAX};
        return Point{values[random() % std::size(values)], values[random() % std::size(values)]};
    };
    Sheet sheet({12, 12});
    for (int i = 0; i < 30'000; ++i) {
        // The remainders by 3 and 2 together repeat every six rounds, so each image meets both
        // stretching and tiling. No result is compared; the calls just have to return.
        const Picture picture = cut(std::array{u"plain", u"masked", u"soft"}[i % 3],
                                    {point(), point(), point(), point(), i % 2 == 0});
        ASSERT_EQ(picture.get_rep(), pictures[i % 3].get_rep());
        picture.paint(sheet.canvas, point(), point());
        picture.is_transparent(point(), point(), point());
    }
}

} // namespace
} // namespace tessel

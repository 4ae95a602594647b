/*
 * Checks fills, stretched copies and the lifetime of handles, mostly on surfaces written as
 * pictures with one letter for each pixel and a space between rows. from_art and to_art convert
 * between the two, so a failure prints as a readable picture. The stretch test compares random
 * copies with a slow reference that works out one target pixel at a time. The last two tests look
 * at what calls return once an object has been deleted or memory has run short.
 */
#include "platform/graphics/drawing.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "tests/support/pixel_art.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

using test::from_art;
using test::to_art;

// Its width, INT_MAX - INT_MIN, does not fit in an int, so a fill with it also tests the
// arithmetic at the edges.
constexpr RECT boundless{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

COLORREF color_of(char symbol) {
    return to_colorref(test::art_pixel(symbol));
}

TEST(Drawing, StaysInsideTheVisiblePartAndTheClip) {
    Surface surface = from_art("..... ..... ..... .....");
    // The context's origin is at 2, 1 on the surface, and its visible part is given in surface
    // coordinates, reaching past the right edge of the five columns.
    const OwnedDC dc{create_surface_dc(surface, {2, 1}, {1, 1, 9, 3})};
    const auto fill = [&](char symbol) {
        FillRect(dc.get(), boundless, OwnedBrush{CreateSolidBrush(color_of(symbol))}.get());
    };

    fill('a');
    // Clips are in the context's own coordinates and add up: together the two leave x 0 to 1 from
    // y 1 down, which is columns 2 and 3 of the surface's row 2.
    IntersectClipRect(dc.get(), {0, 0, 2, 9});
    IntersectClipRect(dc.get(), {-5, 1, 9, 9});
    fill('b');
    EXPECT_EQ(to_art(surface), "..... .aaaa .abba .....");
    EXPECT_EQ(GetPixel(dc.get(), {1, 1}), color_of('b'));
    // This point is column 4, row 2 of the surface. It exists and was painted, but lies outside
    // the clip, so it cannot be read.
    EXPECT_EQ(GetPixel(dc.get(), {2, 1}), std::nullopt);

    // Dropping the clip brings back the visible part and no more. Cut to the surface that is 1, 1
    // to 5, 3, and less the origin it is -1, 0 to 3, 2.
    SelectClipRgn(dc.get());
    EXPECT_EQ(GetClipBox(dc.get()), (RECT{-1, 0, 3, 2}));
}

struct Blit {
    POINT position;
    SIZE size;
    POINT source_position;
    SIZE source_size;
    RECT clip;
};

// The target is taken by value, so the caller's surface stays unpainted for the real copy.
Surface blit_pixel_by_pixel(Surface target, const Surface& source, const Blit& blit) {
    // Gives the source coordinate for an offset into the target, or -1, which no source contains.
    // With length 4, start 1 and source length 2, offset 3 gives 1 + 3 * 2 / 4 = 2. The 64-bit
    // offset keeps both the subtraction and the product from overflowing at the extremes.
    const auto map = [](std::int64_t offset, int length, int start, int source_length) {
        const bool inside = offset >= 0 && offset < length && source_length > 0;
        return inside ? saturate(start + offset * source_length / length) : -1;
    };
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const POINT from{map(std::int64_t{x} - blit.position.x, blit.size.cx,
                                 blit.source_position.x, blit.source_size.cx),
                             map(std::int64_t{y} - blit.position.y, blit.size.cy,
                                 blit.source_position.y, blit.source_size.cy)};
            if (blit.clip.contains({x, y}) && source.bounds().contains(from))
                target.at(x, y) = source.at(from.x, from.y);
        }
    }
    return target;
}

TEST(Drawing, AnyStretchIsClippedToBothBitmapsWithoutShifting) {
    // A fixed seed repeats the same rounds on each run, so the round number in a failure is enough
    // to find it again.
    std::mt19937 random(1);
    const auto number = [&](int low, int high) {
        constexpr int extremes[] = {INT_MIN, INT_MAX, -1'000'000'000, 2'000'000'000};
        // About one number in twelve is an extreme; the others stay near the size of the bitmaps,
        // where copies partly overlap.
        return random() % 12 == 0 ? extremes[random() % 4]
                                  : std::uniform_int_distribution(low, high)(random);
    };
    const auto point = [&] { return POINT{number(-3, 4), number(-3, 4)}; };
    const auto size = [&] { return SIZE{number(-1, 10), number(-1, 10)}; };

    Surface source = from_art("abcde fghij klmno pqrst");
    const OwnedDC source_dc{create_surface_dc(source)};
    for (int i = 0; i < 20'000; ++i) {
        const Blit blit{point(), size(), point(), size(), {number(0, 2), 1, number(3, 9), 9}};
        Surface target({7, 6});
        const Surface expected = blit_pixel_by_pixel(target, source, blit);
        const OwnedDC dc{create_surface_dc(target)};
        IntersectClipRect(dc.get(), blit.clip);
        StretchBlt(dc.get(), blit.position, blit.size, source_dc.get(), blit.source_position,
                   blit.source_size, SRCCOPY);
        ASSERT_EQ(to_art(target), to_art(expected)) << "round " << i;
    }
}

TEST(Drawing, StaleHandlesFailHarmlessly) {
    const OwnedDC dc{CreateCompatibleDC()};
    const OwnedBrush brush{CreateSolidBrush(RGB(1, 2, 3))};
    const HBITMAP bitmap = CreateCompatibleBitmap({2, 2});
    EXPECT_EQ(SelectObject(dc.get(), bitmap), HBITMAP{});
    // The bitmap can be deleted while it is still selected, which leaves the context with nothing
    // to draw on.
    EXPECT_TRUE(DeleteObject(bitmap));

    // A new bitmap of the same size could take over the old one's place. The stale handle must not
    // reach it.
    const OwnedBitmap successor{CreateCompatibleBitmap({2, 2})};
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(SelectObject(dc.get(), bitmap));
    FillRect(dc.get(), boundless, brush.get());
    EXPECT_EQ(GetPixel(dc.get(), {0, 0}), std::nullopt);

    // The temporary owner deletes the context at the end of this statement, so the handle is
    // already stale when first used.
    const HDC gone = OwnedDC{CreateCompatibleDC()}.get();
    EXPECT_FALSE(FillRect(gone, boundless, brush.get()));
    EXPECT_FALSE(BitBlt(dc.get(), {}, {1, 1}, gone, {}, SRCCOPY));
}

TEST(Bitmaps, ShareOneAllowanceOfMemory) {
    // The area of -4 by -4 is a positive 16, so the sides must be checked one by one. 40,000 by
    // 40,000 is 1,600,000,000, which still fits in an int and needs a limit to refuse it.
    for (const SIZE size : {SIZE{0, 1}, {-4, -4}, {40'000, 40'000}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(CreateCompatibleBitmap(size), HBITMAP{});

    // These 66,355,200 pixels fit alone, but not beside the 1,000,000 of the live bitmap.
    constexpr SIZE nearly_all{8192, 8100};
    OwnedBitmap bitmap{CreateCompatibleBitmap({1000, 1000})};
    EXPECT_FALSE(has_room_for_bitmap(nearly_all));
    // Assigning an empty owner deletes the bitmap, and its share must be free again at once.
    bitmap = {};
    EXPECT_TRUE(has_room_for_bitmap(nearly_all));
}

} // namespace
} // namespace platform

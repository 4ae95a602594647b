#include "gui/paint/canvas.h"

#include "gui/paint/cursor.h"
#include "tests/gui/paint/sheet.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(Canvas, ClipsNestAndComeBack) {
    constexpr Color black{0, 0, 0, 255};
    constexpr Color white{255, 255, 255, 0};
    test::Sheet sheet({5, 3});
    {
        const ClipScope outer(sheet.canvas, {1, 0}, {3, 2});
        {
            const ClipScope apart(sheet.canvas, {4, 2}, {5, 5});
            sheet.canvas.fill({}, {9, 9}, black);
        }
        sheet.canvas.fill({}, {9, 9}, white);
        const ClipScope inner(sheet.canvas, {2, 1}, {INT_MAX, INT_MAX});
        sheet.canvas.fill({}, {9, 9}, black);
    }
    sheet.canvas.fill({0, 2}, {1, 1}, black);
    EXPECT_EQ(sheet.art(), "z...z z.##z #zzzz");
}

TEST(Point, TruncatesTowardZeroAndNeverOverflows) {
    EXPECT_EQ(divide_point({5, -5}, 2), (Point{2, -2}));
    EXPECT_EQ(scale_point({INT_MAX, INT_MIN}, 4), (Point{INT_MAX, INT_MIN}));
    EXPECT_EQ((Point{INT_MAX, INT_MIN} - Point{-1, 1}), (Point{INT_MAX, INT_MIN}));
}

TEST(Cursor, KnowsOnlyExactNames) {
    Cursor cursor;
    EXPECT_TRUE(cursor.parse(u"HAND"));
    EXPECT_NE(cursor, Cursor{});
    EXPECT_FALSE(cursor.parse(u"hand"));
    EXPECT_EQ(cursor, Cursor{});
}

} // namespace
} // namespace tessel

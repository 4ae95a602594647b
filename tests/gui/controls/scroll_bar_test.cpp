/*
 * Checks a scroll bar's layout, stepping, dragging and limits. Each test runs once per axis with
 * the same distances, which the fixture turns into points. The pen and the bar keep their state
 * from one script run to the next, so the steps inside a test build on each other.
 */
#include "gui/controls/scroll_bar.h"

#include "tests/gui/stage.h"

#include <gtest/gtest.h>

#include <climits>

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace tessel;

// Of the 130 pixels the two buttons take 10 and 20, which leaves 100 for a range of 100. One pixel
// is thus one unit, and the thumb is 25 long like the page. The bar is made straight from its
// kind, so the form itself can be empty.
std::string bar_skin(Axis axis) {
    return R"(
        <kind name="End"><picture Normal="#0000FF"/></kind>
        <kind name="Space"><picture Normal="#00FF00"/></kind>
        <kind name="Thumb"><picture Normal="#FF0000"/></kind>
        <kind name="Bar">
          <string KindMin="End" KindMax="End" KindSpace="Space" KindTrack="Thumb"/>
          <point Size="130 130"/>
          <int MinButtonSize="10" MaxButtonSize="20" Max="100" Page="25" Vertical=")" +
           std::string(axis == Axis::y ? "1" : "0") + "\"/></kind>" + form_source("Main");
}

class ScrollBar : public testing::TestWithParam<Axis> {
protected:
    // The distance runs along the tested axis, while the other coordinate stays at 5, inside the
    // bar.
    platform::POINT at(int distance) const {
        const Point point = with({5, 5}, GetParam(), distance);
        return form.at(point.x, point.y);
    }

    int position_after(Script& user) {
        user.run();
        return bar.get_scroll_position();
    }

    Stage stage{bar_skin(GetParam())};
    TestForm form{stage};
    ControlScrollBar bar{form, u"Bar"};
};

INSTANTIATE_TEST_SUITE_P(, ScrollBar, testing::Values(Axis::x, Axis::y));

TEST_P(ScrollBar, LaysItsPartsOutInProportion) {
    bar.set_position(50);
    stage.pump();
    // At position 50 the thumb starts at 10 + 50 = 60 and ends with pixel 84; the pairs sit on
    // both sides of each colour change.
    const std::pair<int, std::uint32_t> edges[] = {{9, blue},    {10, green}, {59, green},
                                                   {60, red},    {84, red},   {85, green},
                                                   {109, green}, {110, blue}, {130, black}};
    for (const auto& [distance, color] : edges)
        EXPECT_EQ(stage.pixel(form, with({5, 5}, GetParam(), distance)), color) << distance;
}

TEST_P(ScrollBar, StepsAtOnceAndRepeatsAfterAPause) {
    // A tap in the space behind the thumb adds a page of 25, and one on the first button takes 1
    // off.
    EXPECT_EQ(position_after(stage.user().tap(at(100)).tap(at(5))), 24);
    // A held button steps at once, again after 600 ms and then every 100 ms, even after the pen
    // has slid off it, so 300 ms more lead from 26 to 29.
    EXPECT_EQ(position_after(stage.user().pen_down(at(120)).wait(590ms)), 25);
    EXPECT_EQ(position_after(stage.user().wait(10ms)), 26);
    EXPECT_EQ(position_after(stage.user().pen_move(at(50)).wait(300ms)), 29);
    EXPECT_EQ(position_after(stage.user().pen_up(at(50)).wait(1s)), 29);
    EXPECT_EQ(position_after(stage.user().tap(at(15))), 4);
    EXPECT_EQ(form.take_events(), Events(8, "scroll"));
}

TEST_P(ScrollBar, FollowsItsThumbAsFarAsItGoes) {
    // The thumb is held 5 pixels from its start, and that offset is kept: moving by 50 scrolls by
    // 50. The position ends at 100 - 25 = 75, since the last page must still fit.
    EXPECT_EQ(position_after(stage.user().pen_down(at(15)).pen_move(at(65))), 50);
    EXPECT_EQ(position_after(stage.user().pen_move(at(199))), 75);
    EXPECT_EQ(position_after(stage.user().pen_move(at(0)).pen_up(at(0))), 0);
}

TEST_P(ScrollBar, KeepsRangePageAndPositionInAgreement) {
    bar.set_position(95);
    EXPECT_EQ(bar.get_scroll_position(), 75);
    // The position of 75 is still valid in the wider range, so only the earlier change is
    // reported.
    bar.set_range(0, 200);
    EXPECT_EQ(form.take_events(), Events{"scroll"});

    // A maximum below the minimum leaves an empty range at the minimum, with no room for a page.
    bar.set_range(10, 5);
    EXPECT_EQ(bar.get_scroll_position(), 10);
    EXPECT_EQ(bar.get_page(), 0);

    // The width of this range doesn't fit an int. The taps go back by a page and then by single
    // steps, and must stop at INT_MIN instead of wrapping round.
    bar.set_range(INT_MIN, INT_MAX);
    bar.set_page(INT_MAX);
    EXPECT_EQ(position_after(stage.user().tap(at(15)).tap(at(5)).tap(at(5))), INT_MIN);
}

} // namespace
} // namespace test

/*
 * Checks a progress bar in its four directions through painted pixels and the events on the form.
 * Moving the bar from code reports "value", while the pen only reports "seek" with the wanted
 * percentage and leaves it to the program to move the bar.
 */
#include "gui/controls/progress.h"

#include "tests/gui/stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

using namespace tessel;

// The thumb takes 10 of the 110 pixels, so it travels 100 and one pixel is one percent.
std::string bar_skin(int orientation) {
    return form_source("Main", control_source("bar", "0 0",
                                              R"(
        <point Size="110 110"/> <int TrackSize="10" Orientation=")" +
                                                  std::to_string(orientation) + R"("/>
        <picture Background="#0000FF" Progress="#00FF00" Track="#FF0000" TrackDisabled="#FFFFFF"/>)"));
}

// The value 200 between 100 and 500 is 25%, so the thumb covers 25 to 34 from the starting end.
// The directions 0 to 3 start at the top, right, bottom and left. A tap at 30 means 25% again, as
// half the thumb is taken off.
TEST(Progress, FillsUpToItsThumbAndSeeksInEachDirection) {
    const struct {
        Point filled, thumb, empty;
    } by_orientation[] = {
        {{0, 24}, {0, 30}, {0, 35}},
        {{85, 0}, {80, 0}, {74, 0}},
        {{0, 85}, {0, 80}, {0, 74}},
        {{24, 0}, {30, 0}, {35, 0}},
    };
    for (int orientation = 0; orientation < 4; ++orientation) {
        SCOPED_TRACE(orientation);
        const auto& c = by_orientation[orientation];
        Stage stage(bar_skin(orientation));
        TestForm form(stage);
        ControlProgress bar(form, u"bar");
        bar.set_position_in_range(100, 500, 200);
        stage.user().tap(form.at(c.thumb.x, c.thumb.y)).run();
        EXPECT_EQ(form.take_events(), (Events{"value", "seek 25%"}));
        EXPECT_EQ(stage.pixel(form, c.filled), green);
        EXPECT_EQ(stage.pixel(form, c.thumb), red);
        EXPECT_EQ(stage.pixel(form, c.empty), blue);

        bar.set_enabled(false);
        stage.pump();
        EXPECT_EQ(stage.pixel(form, c.thumb), white);
    }
}

TEST(Progress, ReportsADragWithoutMovingItself) {
    Stage stage(bar_skin(3));
    TestForm form(stage);
    const ControlProgress bar(form, u"bar");
    // The press at 0 is held at 0%, the 90% comes from a stop halfway at x = 95, and the end
    // beyond the bar is held at 100%. The move after the release reports nothing.
    stage.user().drag(form.at(0, 5), form.at(190, 150)).pen_move(form.at(50, 5));
    stage.user().double_tap(form.at(55, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"seek 0%", "seek 90%", "seek 100%", "seek 50%"}));
    EXPECT_EQ(bar.get_progress(), 0);
}

TEST(Progress, KeepsItsPositionBetweenZeroAndOne) {
    Stage stage(bar_skin(4));
    TestForm form(stage);
    ControlProgress bar(form, u"bar");
    // NAN needs a case of its own, since it compares false with both limits and would slip through
    // a plain clamp.
    for (const auto& [given, kept] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {1.0, 1.0}, {NAN, 0.0}}) {
        bar.set_position(given);
        EXPECT_EQ(bar.get_progress(), kept);
    }
    // Drops the events of the loop, so that only the tap counts below.
    form.take_events();
    // An empty range has no width to divide by and counts as 0. The bar is already there, so no
    // "value" is reported.
    bar.set_position_in_range(10, 10, 20);
    stage.user().tap(form.at(50, 50)).run();
    EXPECT_EQ(form.take_events(), Events{"seek 0%"}) << "there is no fifth orientation";
    EXPECT_EQ(stage.pixel(form, {0, 0}), blue);
}

} // namespace
} // namespace test

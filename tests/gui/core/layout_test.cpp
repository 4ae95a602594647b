#include "gui/core/layout.h"

#include "gui/controls/frame.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace tessel;

TEST(Anchors, FollowAContainerThatHasGrown) {
    const struct {
        std::string anchor;
        Span x, y;
    } cases[] = {
        {"MIN_SIDE", {50, 20}, {100, 20}}, {"BOTH_SIDE", {50, 60}, {100, 88}},
        {"MAX_SIDE", {90, 20}, {168, 20}}, {"RATIO", {60, 24}, {134, 26}},
        {"CENTER", {62, 20}, {137, 20}},   {"center", {50, 20}, {100, 20}},
    };
    for (const auto& c : cases) {
        const std::string anchors =
            "<string AnchorX='" + c.anchor + "' AnchorY='" + c.anchor + "'/>";
        Stage stage(form_source("Main", "<int StartPosition='3'/>" +
                                            control_source("a", "50 100", anchors)));
        TestForm form(stage);
        const Control control(form, u"a");
        EXPECT_EQ(control.get_bounds(), Bounds::of(c.x, c.y)) << c.anchor;
    }
}

TEST(Anchors, SurviveASkinWithoutASizeAndExtremeNumbers) {
    constexpr int most = max_coordinate;
    for (const AnchorType anchor : {AnchorType::ratio, AnchorType::center}) {
        EXPECT_EQ(anchor_on_axis(anchor, {5, 100}, 0, {10, 21}), (Span{15, 21}));
        EXPECT_EQ(anchor_on_axis(anchor, {most, most}, 1, {most, most}), (Span{most, most}));
    }
}

TEST(Placement, PutsTheWindowWhereTheSkinSays) {
    const struct {
        std::string modes;
        Bounds expected;
    } cases[] = {
        {"StartPosition='0'", {{7, 40}, {100, 50}}},
        {"StartPosition='1'", {{70, 135}, {100, 50}}},
        {"StartPosition='2'", {{50, 101}, {100, 50}}},
        {"StartPosition='3'", {{0, 26}, {240, 268}}},
        {"StartPosition='4'", {{0, 26}, {100, 50}}},
        {"StartPosition='5'", {{140, 244}, {100, 50}}},
        {"StartPosition='5' StartPositionX='3'", {{0, 244}, {240, 50}}},
        {"StartPosition='5' StartPositionY='6'", {{0, 26}, {100, 50}}},
        {"StartPosition='5' StartPositionY='7'", {{140, 26}, {100, 50}}},
    };
    for (const auto& c : cases) {
        Stage stage(form_source("Main") +
                    "<form name='Box'><point Size='100 50' Position='7 40'/>" + "<int " + c.modes +
                    "/></form>");
        TestForm main(stage);
        const TestForm box(stage, u"Box", &main);
        EXPECT_EQ((Bounds{box.get_window_position(), box.get_size()}), c.expected) << c.modes;
    }
}

TEST(Placement, GrowsForATextThatNeedsRoom) {
    Stage stage(form_source("Main", control_source("text", "0 0", R"(
        <point Size="200 20"/> <string AnchorY="BOTH_SIDE"/> <int Wrap="1" AutoSize="1"/>
        <font Normal="9 0 0 0 Tahoma"/>)")));
    TestForm form(stage);
    ControlFrame frame(form, u"text");
    frame.set_text(u"1\n2\n3\n4");
    form.place();

    const int text_height = 4 * frame.get_font(u"Normal").measure(u"1").y;
    EXPECT_EQ(form.get_size(), (Point{200, 180 + text_height}));
    EXPECT_EQ(frame.get_size(), (Point{200, text_height}));
}

TEST(Placement, FollowsTheScreenAndTheInputPanel) {
    Stage stage("<form name='Main'><point Size='50 50'/><int StartPosition='3'/></form>");
    TestForm form(stage);
    stage.user().rotate().run();
    EXPECT_EQ(form.take_events(), Events{"command #ScreenResolution#"});
    EXPECT_EQ(form.get_size(), (Point{320, 188}));

    form.set_input_panel(true);
    stage.pump();
    EXPECT_EQ(form.get_size().y, stage.shell().input_panel.value().top - 26);
    form.set_input_panel(false);
    stage.pump();
    EXPECT_EQ(form.get_size().y, 188);
    EXPECT_EQ(form.take_events(), Events{});
}

TEST(Placement, TakesTheSizeWithoutButtonsOnASmartphone) {
    for (const DeviceKind kind : all_device_kinds) {
        Stage stage(form_source("Main", "<point SizeNoButtons='200 150'/>"), kind);
        const TestForm form(stage);
        const bool smartphone = kind == DeviceKind::smartphone;
        EXPECT_EQ(form.get_size().y, smartphone ? 150 : 200);
        EXPECT_EQ(form.get_window_position().y, smartphone ? 27 : 26);
    }
}

} // namespace
} // namespace test

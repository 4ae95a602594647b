/*
 * Checks text frames, pictures, panels and line breaking by what ends up on a simulated screen.
 * Small helpers put together a skin as text, a Stage loads it, a TestForm is built on the stage
 * and the control on the form, in that order, since each one is passed to the next. The tests then
 * compare painted pixels, hit tests and the events collected by the form. Positions are in form
 * coordinates, so a control's own offset in the skin has to be added to them.
 */
#include "gui/controls/frame.h"
#include "gui/controls/line_breaking.h"
#include "gui/controls/panel.h"
#include "gui/menus/menu_main_button.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace tessel;

/// The smallest rectangle around all of a form that is not black.
Bounds painted_area(Stage& stage, const Form& form) {
    // Lets pending painting happen first; without it the scan would read the pixels from before
    // the latest change.
    stage.pump();
    platform::RECT area;
    for (int y = 0; y < form.get_size().y; ++y) {
        for (int x = 0; x < form.get_size().x; ++x) {
            if (stage.pixel(form, {x, y}) != black) area = bounding(area, to_rect({x, y}, {1, 1}));
        }
    }
    return {{area.left, area.top}, {area.width(), area.height()}};
}

// The control covers 50 to 150 on both axes and its margin is 10, so text may start at 60 and must
// end by 140.
std::string frame_skin(const std::string& properties) {
    return form_source("Main", control_source("text", "50 50",
                                              R"(
        <point Size="100 100" BorderMin="10 10"/>
        <font Normal="9 0 0 0 Tahoma"/> <color Normal="#FFFFFF"/>)" +
                                                  properties));
}

// Text breaks at both a real newline and the two characters backslash and n, while a lone
// backslash at the end stays as text. The space at which a line breaks is dropped, a word wider
// than the limit stays whole on its own line, and empty text or a trailing break still yields an
// empty line.
TEST(LineBreaking, BreaksAtTheLastSpaceThatFitsAndWhereItMust) {
    const std::pair<std::u16string_view, std::vector<std::u16string_view>> cases[] = {
        {u"", {u""}},
        {u"00 00", {u"00 00"}},
        {u"00 00 00 00 00", {u"00 00", u"00 00", u"00"}},
        {u"00000000 0 00000000", {u"00000000", u"0", u"00000000"}},
        {u"0\n0\\n\\n0\\", {u"0", u"0", u"", u"0\\"}},
        {u"00 000\\n0\n", {u"00", u"000", u"0", u""}},
    };
    const TestDevice device;
    Font font;
    font.set_description(u"9 0 0 0 Tahoma");
    // The limit is measured with the same font, so the cases hold whatever the digits' width: five
    // characters fit, and "00 000" with six must break.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(break_into_lines(text, font, font.measure(u"00 00").x), lines);
}

// Each region is a loose box that must hold the painting of one line as well as of two, so the
// cases don't depend on exact glyph sizes. The right and bottom box ends at 125 + 15 = 140 and 110
// + 30 = 140, which is the inner edge of the margin. An unknown alignment word falls back to the
// centre, around x = 100.
TEST(Frame, AlignsItsLinesInsideItsMargins) {
    const std::pair<std::string, Bounds> cases[] = {
        {"HAlignment='LEFT' VAlignment='TOP'", {{60, 60}, {15, 30}}},
        {"HAlignment='RIGHT' VAlignment='BOTTOM'", {{125, 110}, {15, 30}}},
        {"HAlignment='nowhere'", {{92, 85}, {16, 40}}},
    };
    for (const auto& [alignment, region] : cases) {
        Stage stage(frame_skin("<int Wrap='1'/><string " + alignment + "/>"));
        TestForm form(stage);
        ControlFrame frame(form, u"text");
        for (const std::u16string_view text : {u"H", u"H\nH"}) {
            frame.set_text(text);
            const Bounds painted = painted_area(stage, form);
            // Position plus size lies one past the last painted pixel, hence the subtraction: an
            // area at 60 that is 15 wide ends with pixel 74.
            EXPECT_TRUE(region.contains(painted.position) &&
                        region.contains(painted.position + painted.size - Point{1, 1}))
                << alignment << ": " << testing::PrintToString(painted);
        }
    }
}

// Eight breaks make nine lines, more than the 80 pixels inside the margins can hold. The leading
// lines are empty, so the only thing painted is the ellipsis on the last line shown.
TEST(Frame, EndsInAnEllipsisWhenItsLinesDoNotFit) {
    Stage stage(frame_skin("<int Wrap='1'/><string HAlignment='LEFT' VAlignment='TOP'/>"));
    TestForm form(stage);
    ControlFrame frame(form, u"text");
    frame.set_text(u"\n\n\n\n\n\n\n\nWWWWWWWW");
    const Bounds dots = painted_area(stage, form);
    EXPECT_TRUE((Bounds{{60, 130}, {5, 10}}.contains(dots.position)))
        << testing::PrintToString(dots);
    // A narrow painting proves that these are the dots and not the row of letters from the ninth
    // line.
    EXPECT_LT(dots.size.x, 15);
    // A frame takes neither the focus nor the pointer, even at its centre.
    EXPECT_EQ(form.focused(), "none");
    EXPECT_FALSE(form.hit_test({100, 100}));
}

// The skin text holds a break as well as more words than fit the width, and without Wrap neither
// of them splits it.
TEST(Frame, WithoutWrapHasOneLine) {
    Stage stage(frame_skin("<string Text='one\\ntwo three four five six'/>"));
    TestForm form(stage);
    EXPECT_EQ(ControlFrame(form, u"text").get_lines().size(), 1u);
}

// The control is 100 by 100. A picture of 50 by 20 keeps its size and is centred at (100 - 50) / 2
// = 25 and (100 - 20) / 2 = 40. One of 200 by 50 is halved to 100 by 25, keeping its proportions,
// and its top of 37.5 is rounded down to 37.
TEST(PictureControl, ShrinksItsPictureButNeverEnlargesIt) {
    const struct {
        std::string size, alignment;
        Bounds expected;
    } cases[] = {
        {"width='50' height='20'", "Text=''", {{25, 40}, {50, 20}}},
        {"width='200' height='50'", "Text=''", {{0, 37}, {100, 25}}},
        {"width='50' height='200'", "PictureHAlignment='LEFT'", {{0, 0}, {25, 100}}},
        {"width='50' height='20'",
         "PictureHAlignment='RIGHT' PictureVAlignment='BOTTOM'",
         {{50, 80}, {50, 20}}},
    };
    for (const auto& c : cases) {
        // The rectangle fills the whole image, so the painted area is exactly where the picture
        // was put.
        Stage stage(
            "<image name='logo'><svg " + c.size + "><rect " + c.size +
            " fill='#FF0000'/></svg></image>" +
            form_source("Main", control_source("picture", "0 0",
                                               "<point Size='100 100'/><string " + c.alignment +
                                                   "/><picture Picture='logo'/>",
                                               "Auto.Picture")));
        const TestForm form(stage);
        EXPECT_EQ(painted_area(stage, form), c.expected) << c.size;
        EXPECT_FALSE(form.hit_test({50, 50}));
    }
}

// The inner form is designed 50 wide but shown in a panel 100 wide. The button is anchored to the
// far side in x only, so it moves from 30 to 80 across and stays at 30 down, which is 130, 80 on
// the form.
std::string panel_skin(const std::string& panel_properties, const std::string& inner_properties) {
    return form_source("Main", control_source("panel", "50 50",
                                              R"(
               <point Size="100 100"/> <string FormTemplate="Inner"/>)" +
                                                  panel_properties)) +
           "<form name='Inner'><point Size='50 50'/>" + inner_properties +
           control_source("b", "30 30", "<string AnchorX='MAX_SIDE'/>", "Auto.Button") + "</form>";
}

// A panel without a background lets the pointer through where no child lies, yet its button can
// still be tapped. The inner form's background is painted over the panel's own, hence green in the
// last case.
TEST(Panel, IsHitThroughItsChildrenAndItsBackground) {
    const struct {
        std::string panel, inner;
        std::uint32_t color;
    } cases[] = {
        {"", "", black},
        {"<picture Background='#FF0000'/>", "", red},
        {"<picture Background='#FF0000'/>", "<picture Background='#00FF00'/>", green},
    };
    for (const auto& c : cases) {
        Stage stage(panel_skin(c.panel, c.inner));
        TestForm form(stage);
        const ControlPanel panel(form, u"panel");
        // This is 5, 5 inside the button; 55, 55 below is inside the panel but clear of the
        // button.
        stage.user().tap(form.at(135, 85)).run();
        EXPECT_EQ(form.take_events(), Events{"click b"});
        EXPECT_EQ(stage.pixel(form, {55, 55}), c.color);
        EXPECT_EQ(form.hit_test({55, 55}), c.color != black);
    }
}

// The item itself is never hidden or disabled here: it takes both states from the panel around it,
// and a hidden item is also left out of the form's menu. Changing the panel alone brings the item
// back.
TEST(Panel, ThatTheSkinHidesOrDisablesDoesSoToItsChildren) {
    Stage stage(panel_skin("<int Visible='0' Enabled='0'/>", ""));
    TestForm form(stage);
    ControlPanel panel(form, u"panel");
    const MenuMainButton item(*panel.get_container(), u"Item", u"Item", 0, u"");
    EXPECT_FALSE(item.is_enabled());
    EXPECT_EQ(form.get_menu_manager().get_items().size(), 0u);

    panel.set_visible(true);
    panel.set_enabled(true);
    EXPECT_TRUE(item.is_enabled());
    EXPECT_EQ(form.get_menu_manager().get_items().size(), 1u);
}

} // namespace
} // namespace test

#include "gui/paint/canvas.h"
#include "platform/windows/painting.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace tessel;

class Patch : public Control {
public:
    Patch(Form& form, std::u16string_view name, Color color) : Control(form, name), color(color) {}

    void paint(Canvas& canvas, const Bounds&) override {
        canvas.fill(get_position(), get_size(), color);
        ++times_painted;
    }

    Color color;
    int times_painted = 0;
};

const std::string controls =
    control_source("a", "10 10") + control_source("b", "20 10") + control_source("far", "150 150");

TEST(FormPainting, ASmallChangeRepaintsAndCopiesOnlyItsRectangle) {
    Stage stage(form_source("Main", controls));
    TestForm form(stage);
    Patch a(form, u"a", {255, 0, 0}), b(form, u"b", {0, 255, 0}), far(form, u"far", {0, 0, 255});
    Control without_size(form, u"none", ControlMode::no_skin);
    stage.pump();
    EXPECT_EQ(stage.pixel(form, {25, 15}), red) << "the first one made lies on top";

    far.color = {255, 255, 255};
    far.invalidate();
    without_size.invalidate();
    stage.pump();
    EXPECT_EQ(stage.pixel(form, {155, 155}), white);
    EXPECT_EQ(stage.host().last_change(), (platform::RECT{150, 176, 170, 196}));
    EXPECT_EQ(a.times_painted, 1);

    platform::InvalidateRect(form.get_window());
    stage.pump();
    EXPECT_EQ(far.times_painted, 2) << "an uncovered window is restored from the buffer";
}

TEST(FormPainting, WhatAControlLeavesIsPaintedOver) {
    Stage stage(form_source("Main", controls));
    TestForm form(stage);
    Patch a(form, u"a", {255, 0, 0}), b(form, u"b", {0, 255, 0});
    stage.pump();

    a.set_bounds({100, 100}, {5, 5});
    stage.pump();
    EXPECT_EQ(stage.pixel(form, {15, 15}), black);
    EXPECT_EQ(stage.pixel(form, {25, 15}), green);
    EXPECT_EQ(stage.pixel(form, {102, 102}), red);

    b.set_visible(false);
    stage.pump();
    EXPECT_EQ(stage.pixel(form, {25, 15}), black);
}

TEST(FormPainting, TheFlickerSwitchPaintsStraightIntoTheWindow) {
    for (const auto& [flicker, unpainted] : {std::pair{"0", 0x00FFFFu}, {"1", 0xFF00FFu}}) {
        Stage stage("<form name='Main'><point Size='200 200'/><int StartPosition='4'/>" + controls +
                    "</form>");
        stage.storage().write(u"\\Windows\\registry.reg",
                              "[HKEY_CURRENT_USER\\Software\\LUMO]\n\"Flicker\"=dword:0000000" +
                                  std::string(flicker));
        TestForm form(stage);
        const Patch a(form, u"a", {255, 0, 0});
        stage.pump();
        EXPECT_EQ(stage.pixel(form, {15, 15}), red);
        EXPECT_EQ(stage.pixel(form, {100, 100}), unpainted);
    }
}

} // namespace
} // namespace test

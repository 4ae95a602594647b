/*
 * Tests the push button and the check box on a simulated device. A test loads a skin, mostly one
 * from button_skin(), into a Stage, puts a TestForm and its controls on it, lets a scripted user
 * act, and then compares pixels, captions or the events that the form has heard. The stage has to
 * exist before the form, and the form before its controls. realisation() sums up in one string how
 * a button can be seen and clicked, for the table of actions and devices.
 */
#include "gui/controls/button.h"

#include "gui/controls/check_box.h"
#include "gui/menus/menu_main.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using namespace tessel;

// The button b lies at the form's origin and is red, which is why the tests read and tap the point
// (5, 5); other lies out of its way at x = 100. The properties come after the defaults, inside the
// same control.
std::string button_skin(const std::string& properties) {
    return form_source("Main", control_source("other", "100 0") +
                                   control_source("b", "0 0",
                                                  "<picture Normal='#FF0000'/>"
                                                  "<string Text='Go'/>" +
                                                      properties));
}

/// All the ways in which the form's one button shows, each tried out.
std::string realisation(const std::string& properties, DeviceKind kind) {
    Stage stage(button_skin(properties), kind);
    TestForm form(stage);
    // The skin declares no control called bar, hence the mode without a skin.
    const ControlMenuMain bar(form, u"bar", ControlMode::no_skin);
    const ControlButton button(form, u"b");
    stage.pump();

    std::string ways;
    const auto add_if = [&](bool present, const std::string& way) {
        if (present) ways += (ways.empty() ? "" : " ") + way;
    };
    // True only if the steps gave exactly one click on b and nothing else. Taking the events also
    // empties the list, so that the next way starts afresh.
    const auto clicks = [&](Script& user) {
        user.run();
        return form.take_events() == Events{"click b"};
    };
    // The order of these lines is the order of the words in the result, which the expected strings
    // must follow. A step is tried only if its button shows, since && skips clicks() otherwise.
    add_if(stage.title() == u"Go", "title");
    add_if(stage.has_ok_button() && clicks(stage.user().tap_ok()), "ok");
    add_if(stage.pixel(form, {5, 5}) == red && clicks(stage.user().tap(form.at(5, 5))), "drawn");
    add_if(clicks(stage.user().press(VK_RETURN)), "focused");
    // Both captions are compared, so the key on the other side must be blank. A bar with one entry
    // counts as a toolbar instead.
    const Captions keys = stage.bar_captions();
    add_if(keys == Captions{u"Go", u""} && clicks(stage.user().left_soft_key()), "left");
    add_if(keys == Captions{u"", u"Go"} && clicks(stage.user().right_soft_key()), "right");
    add_if(keys == Captions{u"Go"}, "toolbar");
    return ways;
}

TEST(ButtonAction, IsRealisedAsSuitsTheDevice) {
    // For example, "ok left" means that a click came from the OK button and from the left soft
    // key, while the button was not drawn on the form and Enter did not click it.
    const struct {
        std::string action;
        std::string pocket_pc, classic, smartphone;
    } cases[] = {
        {"NOTHING", "drawn focused", "drawn focused", "right"},
        {"misspelt", "drawn focused", "drawn focused", "right"},
        {"CAPTION", "title", "title", "title"},
        {"BORDER_LEFT", "", "", ""},
        {"CORNER_TOP_RIGHT", "", "", ""},
        {"BUTTON_SYSMENU", "", "", ""},
        {"BUTTON_MINIMIZE", "drawn focused", "drawn focused", ""},
        {"BUTTON_OK", "ok left", "ok", "left"},
        {"BUTTON_CANCEL", "drawn focused right", "drawn focused", "right"},
        {"BUTTON_YES", "drawn focused left", "drawn focused", "left"},
        {"BUTTON_NO_MENU", "drawn focused", "drawn focused", "drawn focused"},
    };
    for (const auto& c : cases) {
        const std::string action = "<string Action='" + c.action + "'/>";
        EXPECT_EQ(realisation(action, DeviceKind::pocket_pc), c.pocket_pc) << c.action;
        EXPECT_EQ(realisation(action, DeviceKind::pocket_pc_classic), c.classic) << c.action;
        EXPECT_EQ(realisation(action, DeviceKind::smartphone), c.smartphone) << c.action;
    }
    // Compare NOTHING above, which a smartphone puts on its right soft key: without the wish for
    // focus, the button stays on the form and answers to a tap alone.
    EXPECT_EQ(realisation("<int WantFocus='0'/>", DeviceKind::smartphone), "drawn");
}

TEST(ButtonAction, CloseClosesTheForm) {
    for (const DeviceKind kind : all_device_kinds) {
        Stage stage(button_skin("<string Action='BUTTON_CLOSE'/>"), kind);
        TestForm form(stage);
        const ControlMenuMain bar(form, u"bar", ControlMode::no_skin);
        const ControlButton button(form, u"b");
        stage.user().press(kind == DeviceKind::smartphone ? VK_TSOFT2 : VK_RETURN);
        form.do_modal();
        // Had the key not closed the form, do_modal() would have gone on until the script had no
        // steps left.
        EXPECT_FALSE(stage.user().ran_out());
    }
}

TEST(ButtonAction, ASoftKeyFollowsItsButtonAndItsSkin) {
    Stage stage(button_skin("<string Action='BUTTON_OK'/>"));
    TestForm form(stage);
    const ControlMenuMain bar(form, u"bar", ControlMode::no_skin);
    ControlButton button(form, u"b");
    // Pumps first, so that pending changes have reached the menu bar, and returns a copy of the
    // key as it is then.
    const auto left_key = [&] {
        stage.pump();
        return stage.shell().menu_bar.buttons.at(0);
    };
    button.set_text(u"New");
    EXPECT_EQ(left_key().caption, u"New");
    button.set_enabled(false);
    EXPECT_FALSE(left_key().enabled);
    button.set_visible(false);
    EXPECT_EQ(left_key().caption, u"");
    button.set_visible(true);
    stage.reload_skin();
    // Reloading drops the text given by set_text(): the caption is the skin's Go again, not New.
    EXPECT_EQ(left_key().caption, u"Go");
    EXPECT_TRUE(stage.has_ok_button());

    // Under the new skin the same button object leaves the soft key and the title bar and is drawn
    // on the form.
    stage.load_skin(button_skin("<string Action='NOTHING'/>"));
    EXPECT_EQ(left_key().caption, u"");
    EXPECT_FALSE(stage.has_ok_button());
    EXPECT_EQ(stage.pixel(form, {5, 5}), red);
}

// Members are built in the order of their declaration and destroyed in reverse, so the stage must
// stay before the form, and the form before the buttons and the points.
class Button : public testing::Test {
protected:
    // Carries out the queued steps before it reads the pixel. A script without new steps serves to
    // show a change made directly on the button.
    std::uint32_t color_after(Script& user) {
        user.run();
        return stage.pixel(form, {5, 5});
    }

    Stage stage{
        button_skin("<picture Pressed='#00FF00' Highlighted='#0000FF' Disabled='#FFFFFF'/>")};
    TestForm form{stage};
    ControlButton button{form, u"b"};
    ControlButton other{form, u"other"};
    const POINT on = form.at(5, 5);
    // Has to lie outside both buttons.
    const POINT off = form.at(50, 50);
};

TEST_F(Button, ShowsItsState) {
    EXPECT_EQ(color_after(stage.user().pen_move(on)), blue);
    EXPECT_EQ(color_after(stage.user().pen_down(on)), green);
    EXPECT_EQ(color_after(stage.user().pen_up(on).pen_move(off)), red);
    EXPECT_EQ(color_after(stage.user().hold(VK_RETURN)), green);
    // Enter is still held from the step before, so this also shows that the disabled picture wins
    // over the pressed one.
    button.set_enabled(false);
    EXPECT_EQ(color_after(stage.user()), white);
}

TEST_F(Button, ClicksOnlyWhenPressAndReleaseAgree) {
    // Pressing on the button and releasing elsewhere is no click, nor is the reverse.
    stage.user().drag(on, off).drag(off, on);
    // The arrow keys come between the press and the release of Enter, so the release no longer
    // completes a click.
    stage.user().hold(VK_RETURN).press(VK_DOWN).press(VK_UP).release(VK_RETURN);
    // Enter stays down past the check below, and a tap made meanwhile does not count.
    stage.user().hold(VK_RETURN).tap(on).run();
    button.on_command(u"another id");
    EXPECT_EQ(form.take_events(), Events{});

    // Lets go of the Enter key held since before; that release and the double tap together give
    // the three events.
    stage.user().release(VK_RETURN).double_tap(on).run();
    EXPECT_EQ(form.take_events(), (Events{"click b", "click b", "double click b"}));
}

TEST(ShapedButton, IsNotHitWhereItIsTransparent) {
    // The picture is 20 wide, but only its left 10 columns are filled: x = 15 hits nothing, x = 5
    // hits the button.
    Stage stage(R"(<image name="half"><svg width="20" height="20">
                     <rect width="10" height="20" fill="#FF0000"/></svg></image>)" +
                form_source("Main", control_source("b", "0 0", "<picture Normal='half'/>")));
    TestForm form(stage);
    const ControlButton button(form, u"b");
    stage.user().tap(form.at(15, 5)).run();
    EXPECT_EQ(form.take_events(), Events{});
    stage.user().tap(form.at(5, 5)).run();
    EXPECT_EQ(form.take_events(), Events{"click b"});
}

TEST(CheckBox, ChangesBeforeItsParentHearsOfTheClick) {
    Stage stage(button_skin("<picture CheckedNormal='#00FF00'/><string CheckedText='Stop'/>"));
    TestForm form(stage);
    ControlCheckBox box(form, u"b");
    Captions seen;
    // Reads the text while the click is being reported. If the parent heard of it before the
    // change, the first entry would be Go and not Stop.
    form.handler = [&](const std::string&) { seen.push_back(box.get_text()); };
    stage.user().tap(form.at(5, 5)).run();
    EXPECT_EQ(stage.pixel(form, {5, 5}), green);
    stage.user().press(VK_RETURN).run();
    EXPECT_EQ(stage.pixel(form, {5, 5}), red);

    // The box is unchecked here, so this click checks it and shows Pause. set_text() then replaces
    // the text of both states, so the next click, which unchecks it, shows Both.
    box.set_state_text(u"Pause", true);
    box.click();
    box.set_text(u"Both");
    box.click();
    EXPECT_EQ(seen, (Captions{u"Stop", u"Go", u"Pause", u"Both"}));
}

TEST(CheckBox, IsAMenuEntryWithAMarkOnASmartphone) {
    Stage stage(button_skin(""), DeviceKind::smartphone);
    TestForm form(stage);
    const ControlMenuMain bar(form, u"bar", ControlMode::no_skin);
    const ControlCheckBox box(form, u"b");
    // A single plain button takes the right soft key itself, as the table above shows; here the
    // key opens a popup with rows.
    const ControlButton other(form, u"other");
    for (const bool checked : {false, true}) {
        // The callback runs between the key and the choice, while the popup is open. The first
        // pass sees no mark and checks the box; the second sees the mark and unchecks it.
        stage.user().right_soft_key().then(
            [&] { EXPECT_EQ(stage.shell().popups.at(0).rows.at(0).checked, checked); });
        stage.user().choose(u"Go").run();
        EXPECT_EQ(box.is_checked(), !checked);
    }
}

TEST(CheckBoxDeathTest, TakesNoAction) {
    // The stage is made inside the lambda because EXPECT_DEATH runs it in a child process, whose
    // error output must then contain the message with the control's id and action.
    const auto make = [] {
        Stage stage(button_skin("<string Action='BUTTON_OK'/>"));
        TestForm form(stage);
        const ControlCheckBox box(form, u"b");
    };
    EXPECT_DEATH(make(), "BUTTON_NO_MENU id=b action=BUTTON_OK");
}

} // namespace
} // namespace test

/*
 * Follows keys, focus, pen and timers from a simulated device to the controls that should get
 * them. Probe controls write each call into the event list of their form, so one comparison checks
 * what arrived, where and in what order. Taking the events empties the list, which is why each
 * later check starts afresh. Scripts queue up steps that are played by run, and callbacks placed
 * between the steps change the form in the middle of a press.
 */
#include "gui/controls/panel.h"
#include "platform/shell/cursors.h"
#include "platform/text/unicode.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using namespace tessel;

/// Writes down the input it gets, and consumes digits.
class Probe : public Control {
public:
    using Control::Control;

    void on_mouse_enter() override { note("enter"); }
    void on_mouse_leave() override { note("leave"); }
    void on_mouse_move(Point point) override { note("move", point); }
    void on_left_down(Point point, bool twice) override { note(twice ? "down2" : "down", point); }
    void on_left_up(Point point, bool twice) override { note(twice ? "up2" : "up", point); }
    void on_middle_up(Point point, bool) override { note("middle up", point); }
    void on_right_down(Point point, bool) override { note("right down", point); }
    void on_right_up(Point point, bool) override { note("right up", point); }
    void on_own_timer() override { note("timer"); }

    // The result tells whether the character was used up, which decides on a Pocket PC if the key
    // is still offered.
    bool on_char(std::u16string_view text) override {
        note("char " + to_utf8(text));
        return text[0] >= u'0' && text[0] <= u'9';
    }

    bool on_key_down(Key key) override {
        note("key " + std::to_string(static_cast<int>(key)));
        return false;
    }

private:
    void note(const std::string& what) {
        // The cast is unchecked, so a Probe must live on a TestForm or in a panel on one. The id
        // in front tells apart probes that share a list.
        static_cast<TestForm&>(get_form()).note(to_utf8(get_id()) + " " + what);
    }

    void note(const std::string& what, Point point) {
        note(what + " " + testing::PrintToString(point));
    }
};

// These controls all lie at 0, 0, as only their tab order matters for the focus.
std::string tab_stop(const std::string& name, int order, const std::string& properties = "") {
    return control_source(name, "0 0",
                          "<int TabOrder='" + std::to_string(order) + "'/>" + properties);
}

// Letters and digits have consecutive codes: 'A' is 20, so 'Z' is 20 + 25 = 45, and the digits
// follow from 46 to 55. Keys without a code give 0, among them '@', which comes directly before
// 'A' and so checks the lower edge of the letters.
TEST(Keys, AreMappedFromVirtualKeys) {
    const std::pair<int, int> cases[] = {
        {VK_SHIFT, 1}, {VK_DOWN, 7}, {VK_RETURN, 9}, {VK_NEXT, 16},  {VK_APPS, 19}, {'A', 20},
        {'Z', 45},     {'0', 46},    {'9', 55},      {VK_TSOFT1, 0}, {'@', 0}};
    for (const auto& [virtual_key, code] : cases)
        EXPECT_EQ(static_cast<int>(map_key(virtual_key)), code) << virtual_key;
}

// On a Pocket PC the character comes first and the key only if the character was not used: "b"
// gives both, while "1" gives no key 47. A smartphone sends the key first and the character in any
// case. Composed text arrives as one piece without any key.
TEST(Keys, APocketPcOffersTheCharacterFirstAndASmartphoneSendsBoth) {
    const std::pair<DeviceKind, Events> cases[] = {
        {DeviceKind::pocket_pc, {"a char b", "a key 21", "a char 1", "a key 9", "a char 日本"}},
        {DeviceKind::smartphone,
         {"a key 21", "a char b", "a key 47", "a char 1", "a key 9", "a char 日本"}},
    };
    for (const auto& [kind, expected] : cases) {
        Stage stage(form_source("Main", control_source("a", "0 0")), kind);
        TestForm form(stage);
        const Probe a(form, u"a");
        stage.user().type(u"b1").press(VK_RETURN).compose(u"日本").run();
        EXPECT_EQ(form.take_events(), expected);
    }
}

// The panel takes part at its own place in the order, and its children are visited there by
// theirs. Hidden and disabled controls are skipped, and both ends wrap round: Down on "last" leads
// to "first", and Up leads back.
TEST(Focus, GoesByTabOrderThroughNestedPanels) {
    for (const DeviceKind kind : all_device_kinds) {
        Stage stage(form_source("Main", tab_stop("first", 1) + tab_stop("last", 5) +
                                            tab_stop("panel", 2, "<string FormTemplate='Inner'/>") +
                                            tab_stop("hidden", 3, "<int Visible='0'/>") +
                                            tab_stop("disabled", 4, "<int Enabled='0'/>")) +
                        form_source("Inner", tab_stop("in1", 1) + tab_stop("in2", 2)),
                    kind);
        TestForm form(stage);
        const Control first(form, u"first"), last(form, u"last");
        const Control hidden(form, u"hidden"), disabled(form, u"disabled");
        // The panel must exist before its children, because they are built on its container.
        ControlPanel panel(form, u"panel");
        const Control in1(*panel.get_container(), u"in1"), in2(*panel.get_container(), u"in2");

        Events visited;
        const auto press = [&](int key) {
            stage.user().press(key).run();
            visited.push_back(form.focused());
        };
        for (const int key : {VK_TAB, VK_DOWN, VK_TAB, VK_DOWN, VK_UP})
            press(key);
        EXPECT_EQ(visited, (Events{"in1", "in2", "last", "first", "last"}));
        EXPECT_FALSE(in1.has_focus()) << "its panel has lost the focus";

        // With Control held, Tab is not a focus key, so nothing moves.
        stage.user().hold(VK_CONTROL).press(VK_TAB).release(VK_CONTROL).run();
        EXPECT_EQ(form.focused(), "last");
        // Going back from "last" skips the disabled and the hidden control and enters the panel,
        // where the focus lands on "in1".
        stage.user().hold(VK_SHIFT).press(VK_TAB).release(VK_SHIFT).run();
        EXPECT_TRUE(in1.has_focus());
    }
}

// Each step takes away another reason to hold the focus, and the focus moves on to the next
// control that can have it. When "c" is hidden none is left, as "a" no longer wants the focus and
// "b" is disabled. Showing "c" again gives it back without a key or tap.
TEST(Focus, LeavesAControlThatCanNoLongerHaveIt) {
    Stage stage(form_source("Main", tab_stop("a", 1, "<picture Focus='#FF0000'/>") +
                                        tab_stop("b", 2) + tab_stop("c", 3)));
    TestForm form(stage);
    Control a(form, u"a"), b(form, u"b"), c(form, u"c");
    stage.pump();
    EXPECT_EQ(stage.pixel(form, {5, 5}), red);

    a.set_want_focus(false);
    // The focus picture goes away only with the next paint.
    stage.pump();
    EXPECT_EQ(form.focused(), "b");
    EXPECT_EQ(stage.pixel(form, {5, 5}), black);
    b.set_enabled(false);
    EXPECT_EQ(form.focused(), "c");
    c.set_visible(false);
    EXPECT_EQ(form.focused(), "none");
    c.set_visible(true);
    EXPECT_EQ(form.focused(), "c");
}

// The two controls overlap: at 15, 5 both are present with "a" on top, and 25, 5 belongs to "b"
// alone. Only "b" asks for gestures and only "a" has a cursor of its own. The form "Box" is there
// to be opened over the main one.
class Pointer : public testing::Test {
protected:
    Stage stage{form_source("Main", control_source("a", "0 0", "<string Cursor='HAND'/>") +
                                        control_source("b", "10 0", "<int Gestures='1'/>")) +
                form_source("Box")};
    TestForm form{stage};
    Probe a{form, u"a"};
    Probe b{form, u"b"};
};

// While the pen is down, "a" gets the moves over "b" and even the release far outside, and its
// cursor stays. It hears of the leave only with the next move after the release.
TEST_F(Pointer, APressedControlKeepsThePointerUntilTheRelease) {
    stage.user().pen_down(form.at(5, 5)).pen_move(form.at(25, 5)).pen_up(form.at(220, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"a enter", "a down 5,5", "a move 25,5", "a up 220,5"}));
    EXPECT_EQ(stage.host().cursor(), LoadCursorW(IDC_HAND));

    stage.user().pen_move(form.at(25, 5)).pen_move(form.at(90, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"a leave", "b enter", "b move 25,5", "b leave"}));
    EXPECT_EQ(stage.host().cursor(), LoadCursorW(IDC_ARROW));
}

TEST_F(Pointer, TheTopmostControlTakesThePressEvenWhenItIsDisabled) {
    stage.user().double_tap(form.at(15, 5)).run();
    EXPECT_EQ(form.take_events(),
              (Events{"a enter", "a down 15,5", "a up 15,5", "a down2 15,5", "a up2 15,5"}));

    // A higher z-order puts "b" on top, so the same point now belongs to it, and the tap also
    // moves the focus there.
    b.set_z_order(1);
    stage.user().tap(form.at(15, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"a leave", "b enter", "b down 15,5", "b up 15,5"}));
    EXPECT_EQ(form.focused(), "b");

    // A disabled control gets no input but still covers what lies below it, so "a" gets no press
    // either.
    b.set_enabled(false);
    stage.user().tap(form.at(15, 5)).run();
    EXPECT_EQ(form.take_events(), Events{"b leave"});
}

// Where gestures are off, the same long hold is an ordinary press and release.
TEST_F(Pointer, TapAndHoldIsARightClickWhereGesturesAreWanted) {
    stage.user().tap_and_hold(form.at(25, 5)).tap_and_hold(form.at(5, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"b enter", "b right down 25,5", "b right up 25,5",
                                          "b leave", "a enter", "a down 5,5", "a up 5,5"}));
}

TEST_F(Pointer, APressThatIsCutShortStillGetsOneRelease) {
    // The second form is a temporary that opens over the first and is gone again at the end of the
    // statement. Opening it ends the press with a release at -1,-1, and the real release that
    // follows must not be reported as a second one.
    stage.user().pen_down(form.at(5, 5)).then([&] { TestForm(stage, u"Box", &form); });
    stage.user().pen_up(form.at(5, 5)).run();
    EXPECT_EQ(form.take_events(), (Events{"a enter", "a down 5,5", "a up -1,-1"}));

    // Disabling the form ends the press too, this time with a release of every button at the last
    // known point, 6,6. The real one at 7,7 is dropped.
    stage.user().pen_down(form.at(6, 6)).then([&] { form.set_enabled(false); });
    stage.user().pen_up(form.at(7, 7)).run();
    EXPECT_EQ(form.take_events(),
              (Events{"a down 6,6", "a leave", "a up 6,6", "a middle up 6,6", "a right up 6,6"}));
}

TEST(ControlTimer, TicksForItsOwnControlOnlyAndEndsWithIt) {
    Stage stage(form_source("Main", control_source("panel", "0 0")));
    TestForm form(stage);
    ControlPanel panel(form, u"panel");
    const Probe idle(form, u"idle", ControlMode::no_skin);
    // Being optional, the probe can be destroyed before the test ends, and even from inside its
    // own timer call.
    std::optional<Probe> busy(std::in_place, *panel.get_container(), u"busy", ControlMode::no_skin);

    // With a tick each 0.1 s, 250 ms hold two of them, at 100 and 200 ms.
    busy->start_timer(0.1);
    stage.advance(250ms);
    EXPECT_EQ(form.take_events(), (Events{"busy timer", "busy timer"}));

    // The handler destroys the control during its next tick. Writing the note is the last thing
    // that call does, so nothing touches the control afterwards, and the remaining time must bring
    // no further tick.
    form.handler = [&](const std::string&) { busy.reset(); };
    stage.advance(500ms);
    EXPECT_EQ(form.take_events(), Events{"busy timer"});
}

} // namespace
} // namespace test

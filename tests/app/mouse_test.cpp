/*
 * Sends mouse presses, moves and releases to the running program and checks which form, panel and
 * entry they lead to. Tests queue steps on a script, and program.run() carries them out. Each step
 * works out its point only when it runs, as bars, menus and lists change on the way. The point is
 * kept for let_go(), which releases where the button went down even if something else is there by
 * then.
 */
#include "app/control_files.h"
#include "gui/controls/check_box.h"
#include "tests/support/test_program.h"

#include <gmock/gmock.h>
#include <set>

namespace app {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::TestProgram;
using testing::ElementsAre;
using enum PointerEvent::Action;

/// Where to point, worked out when its step runs.
using Aim = std::function<POINT()>;

// The parameter is the kind of device and its screen's size, so positions have to be derived from
// the controls and not written as fixed numbers.
struct Mouse : testing::TestWithParam<std::tuple<DeviceKind, SIZE>> {
    Mouse() {
        // Five seconds of silence at 8000 samples a second. Tests rely on that length when they
        // wait for a song to end.
        const std::string song = test::make_wav(1, 8000, std::vector<std::int16_t>(40'000));
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            program.storage().write(std::u16string(u"\\My Documents\\") + letter + u".wav", song);
    }

    static ControlFiles& list() { return TestProgram::get<ControlFiles>(u"lstFiles"); }

    // Keeps only a view of the id, so the text must outlive the script; string literals do.
    static Aim at(std::u16string_view id) {
        return [id] { return TestProgram::middle_of(id); };
    }

    /// That many pixels below the top of the list or, if negative, above its bottom.
    static Aim in_list(int y) {
        return [y] {
            const int top = list().get_form().get_window_position().y + list().get_position().y;
            // In a list 200 pixels high, 5 is the sixth line of pixels from the top, and -1 gives
            // top + 199, the last line inside.
            return POINT{60, top + y + (y < 0 ? list().get_size().y : 0)};
        };
    }

    Aim soft_key(int index) {
        return [this, index] { return centre(program.shell().menu_bar.buttons.at(index).area); };
    }

    Aim menu_row(int index) {
        return [this, index] {
            // The last popup is the one opened most recently, such as a submenu. Without any, the
            // test is marked as failed and a point is still returned, so the script can go on.
            const auto& popups = program.shell().popups;
            if (!popups.empty()) return centre(popups.back().rows.at(index).area);
            ADD_FAILURE() << "no menu is open";
            return POINT{};
        };
    }

    /// Adds a step that does all of the actions at one point.
    test::Script& act(const Aim& aim, const std::vector<PointerEvent::Action>& actions) {
        // Aim and actions are copied, since the step outlives this call. All actions are queued
        // together at one point, so a second press lands there even if the first click has changed
        // the screen.
        return user.then([=, this] {
            point = aim();
            for (const auto action : actions)
                program.host().queue(PointerEvent{action, point});
        });
    }

    test::Script& double_click(const Aim& aim) {
        return act(aim, {press, release, second_press, release});
    }

    test::Script& let_go() {
        // Reads the point when the step runs; by then the preceding press has set it.
        return act([this] { return point; }, {move, release});
    }

    static auto shows(std::u16string form, std::u16string panel, std::u16string selected) {
        return [=] {
            EXPECT_EQ(TestProgram::form(), form);
            EXPECT_EQ(TestProgram::panel(), panel);
            EXPECT_EQ(list().get_selected_entry().display_name, selected);
        };
    }

    TestProgram program{std::get<0>(GetParam()), std::get<1>(GetParam())};
    // Refers into the program and so must be declared after it.
    test::Script& user = program.user();
    POINT point;
};

TEST_P(Mouse, ADoubleClickDoesWhatOneClickDoes) {
    // The first double click opens My Documents, where the same place holds the parent's entry.
    // Were the second press a click of its own, it would lead straight back to the root.
    double_click(in_list(5)).then(shows(u"FormMain", u"panelFile", u"..."));
    double_click(in_list(5)).then(shows(u"FormMain", u"panelFile", u"My Documents"));
    double_click(soft_key(0)).then(shows(u"FormMain", u"panelFile", u"..."));

    double_click(soft_key(1));
    // Two popups are the menu and its submenu. A second click that counted could have chosen
    // something in the submenu.
    double_click(menu_row(0)).then([&] { EXPECT_EQ(program.shell().popups.size(), 2U); });
    user.back();
    double_click(menu_row(2)).then(shows(u"About", u"panelFile", u"..."));
    user.request_close();
    program.run();

    // The second run starts at a song and goes through start, finish and save, with one double
    // click for each panel.
    program.remember_selection(u"\\My Documents\\a.wav");
    double_click(soft_key(0)).wait(2s).then(shows(u"FormMain", u"panelStart", u"a.wav"));
    double_click(at(u"btnStart")).wait(1s).then(shows(u"FormMain", u"panelFinish", u"a.wav"));
    double_click(soft_key(0)).then(shows(u"FormMain", u"panelSave", u"a.wav"));

    // Both clicks on one control count: Play starts and stops.
    double_click(at(u"chkPlay")).then([] {
        EXPECT_FALSE(TestProgram::get<tessel::ControlCheckBox>(u"chkPlay").is_checked());
    });

    double_click([] {
        const POINT save = TestProgram::middle_of(u"btnSave");
        // A third of the height below the middle is still on the button, whose edge is at half the
        // height.
        return POINT{save.x, save.y + TestProgram::control(u"btnSave").get_size().y / 3};
    });
    program.await_report();
    double_click(at(u"btnOk")).then(shows(u"FormMain", u"panelFile", u"a.wav"));
    program.run();
    // A single ringtone shows that the second click on Save did not save again.
    EXPECT_THAT(program.ringtones(), ElementsAre("a_001.mp3"));
}

/// How much of the bottom row is in sight differs with the screen.
using MouseOnEveryScreen = Mouse;

TEST_P(MouseOnEveryScreen, AClickOnTheBottomRowOpensTheRowThatWasPressed) {
    // These locals are captured by reference in the steps, which is sound because run() is called
    // before they go out of scope.
    program.remember_selection(u"\\My Documents\\a.wav");
    std::u16string pressed;
    std::set<std::u16string> opened;
    // Down the list, until the last entry is the one that is partly in sight.
    for (int round = 0; round < 26; ++round) {
        // A press selects the row under it. If the list then scrolls to bring that row fully into
        // sight, another row may lie under the pointer, and the moves and the release must not go
        // to that one.
        act(in_list(-1), {press}).then([&] { pressed = list().get_selected_path(); });
        act(in_list(-1), {move, move, release}).then([&] {
            EXPECT_EQ(list().get_selected_path(), pressed);
        });
        user.then([&] {
            // Below the last entry there is nothing to open.
            if (TestProgram::panel() == u"panelFile") return;
            opened.insert(list().get_selected_entry().display_name);
            // Back to the list, so that the next round can press the bottom row again.
            list().on_command(u"Cancel");
        });
    }
    program.run();
    EXPECT_TRUE(opened.contains(u"z.wav"));
}

TEST_P(Mouse, APressEndsWithoutAClickWhenWhatWasPressedGoes) {
    program.remember_selection(u"\\My Documents\\a.wav");
    // Chooses the song, lets it play for two seconds and confirms the start.
    user.press(VK_RETURN).wait(2s).press(VK_RETURN);
    // The song is five seconds long, so it ends while the button is held, and the panel changes
    // without a click. The button that was pressed is gone by the time of the release.
    act(soft_key(0), {press}).wait(5s).then([&] {
        EXPECT_FALSE(program.shell().menu_bar.buttons.at(0).highlighted) << "looks pressed";
    });
    let_go().then(shows(u"FormMain", u"panelSave", u"a.wav"));

    // Going back replaces the panel under the held button. The release then falls on whatever is
    // there now and must neither select nor open it.
    act(at(u"btnAssign"), {press}).back().press(VK_DOWN);
    let_go().then(shows(u"FormMain", u"panelFile", u"b.wav"));

    act(in_list(5), {press}).back();
    let_go().then(shows(u"FormMain", u"panelFile", u"My Documents"));
    program.run();
    // No release counted as a click on something that saves.
    EXPECT_THAT(program.ringtones(), testing::IsEmpty());
}

TEST_P(Mouse, TheMainActionIsAlwaysFirstOnTheBar) {
    program.remember_selection(u"\\My Documents\\a.wav");
    const auto bar_is = [&](std::u16string first, std::u16string second) {
        return [=, this] { EXPECT_THAT(program.bar_captions(), ElementsAre(first, second)); };
    };
    user.then(bar_is(u"Select", u"Menu")).left_soft_key().then(bar_is(u"Start", u"Cancel"));
    user.back().then(bar_is(u"Select", u"Menu"));
    program.run();
}

TEST_P(Mouse, AllOfTheScrollThumbGrabsAndTheTrackTakesEveryClick) {
    program.remember_selection(u"\\My Documents\\a.wav");
    const auto on_bar = [](int x, int y) -> Aim {
        return [=] {
            const tessel::Bounds bar = list().vertical_bar().get_bounds();
            // Takes the bar's first column of pixels for 0 and its last for 1: in a bar 13 wide, 0
            // or 12.
            return POINT{bar.position.x + (bar.size.x - 1) * x, in_list(y)().y};
        };
    };
    const auto scrolled_pages = [] {
        // Whole pages only, so 1 means that the list has moved by at least a full page.
        return list().vertical_bar().get_scroll_position() / list().vertical_bar().get_page();
    };
    // Drags from the top to the bottom at both edges of the bar. Home scrolls back up, so that the
    // thumb is at the top for the next grab.
    for (const int edge : {0, 1}) {
        act(on_bar(edge, 1), {press});
        act(on_bar(edge, -1), {move, release}).then([=] { EXPECT_GE(scrolled_pages(), 1); });
        user.press(VK_HOME);
    }
    double_click(on_bar(0, -1)).then([] {
        const tessel::ControlScrollBar& bar = list().vertical_bar();
        // More than one page, so the second press of the double click scrolled as well.
        EXPECT_GT(bar.get_scroll_position(), bar.get_page());
    });
    program.run();
}

INSTANTIATE_TEST_SUITE_P(Screens, Mouse,
                         testing::Values(std::tuple(DeviceKind::pocket_pc, SIZE{480, 640}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{320, 240}),
                                         std::tuple(DeviceKind::pocket_pc_classic, SIZE{240, 320}),
                                         std::tuple(DeviceKind::smartphone, SIZE{176, 220})));

// These nine screens are for the bottom row alone. The longer tests above run on four, under the
// fixture's other name.
INSTANTIATE_TEST_SUITE_P(Screens, MouseOnEveryScreen,
                         testing::Values(std::tuple(DeviceKind::pocket_pc, SIZE{480, 640}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{640, 480}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{240, 320}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{320, 240}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{240, 240}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{240, 400}),
                                         std::tuple(DeviceKind::pocket_pc, SIZE{220, 176}),
                                         std::tuple(DeviceKind::pocket_pc_classic, SIZE{240, 320}),
                                         std::tuple(DeviceKind::smartphone, SIZE{176, 220})));

} // namespace
} // namespace app

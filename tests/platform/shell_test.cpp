/*
 * Drives menus, menu bars, toolbars and message boxes with scripted user input. A test queues the
 * steps first, and a blocking call such as TrackPopupMenuEx or MessageBoxW, or run(), then plays
 * them, so a script must be complete before that call. Checks that need an open popup or box are
 * themselves steps, placed with then(). Afterwards the window's recorded messages and the device's
 * captions and pixels show the result.
 */
#include "platform/shell/menus.h"
#include "platform/shell/message_box.h"
#include "platform/shell/shell_calls.h"
#include "platform/windows/timers.h"
#include "tests/platform/recording_window.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::RecordingWindow;
using test::Script;
using testing::ElementsAre;
using testing::IsEmpty;

bool lies_within(const RECT& inner, const RECT& outer) {
    // Clipping changes inner as soon as an edge sticks out: {0, 0, 10, 10} in {0, 0, 8, 10}
    // becomes {0, 0, 8, 10}, which is not equal.
    return intersection(inner, outer) == inner;
}

/// Play (1), Greyed (2), a separator, Language with English (3) and Deutsch (4), Exit (5).
void fill_menu(HMENU menu) {
    const HMENU languages = CreatePopupMenu();
    AppendMenuW(languages, MF_CHECKED, 3, u"English");
    AppendMenuW(languages, MF_STRING, 4, u"Deutsch");
    AppendMenuW(menu, MF_STRING, 1, u"&Play\tEnter");
    AppendMenuW(menu, MF_GRAYED, 2, u"Greyed");
    AppendMenuW(menu, MF_SEPARATOR, 0);
    AppendMenuW(menu, MF_POPUP, languages, u"Language");
    AppendMenuW(menu, MF_STRING, 5, u"Exit");
}

// The device comes first because user refers into it and the window needs it; members are
// destroyed in reverse order, so it also goes last.
struct Shell : testing::Test {
    test::TestDevice device;
    Script& user = device.user();
    RecordingWindow window;
    HMENU menu = CreatePopupMenu();
};

TEST_F(Shell, AMenuWorksByKeysAloneAndByStylusAlone) {
    // The first entry starts out selected, so Return alone gives 1, and Up wraps round to Exit.
    // Down skips the greyed entry and the separator and lands on Language; Right opens it on
    // English, and another Down reaches Deutsch. Back inside the submenu closes just that level,
    // so the next Down goes on to Exit. Choosing the greyed entry leaves the menu open, and the
    // cases that choose nothing give 0.
    const struct {
        std::function<void()> steps;
        UINT choice;
    } cases[] = {
        {[&] { user.press(VK_RETURN); }, 1},
        {[&] { user.press(VK_UP).press(VK_RETURN); }, 5},
        {[&] { user.press(VK_DOWN).press(VK_RIGHT).press(VK_DOWN).press(VK_RETURN); }, 4},
        {[&] { user.press(VK_DOWN).press(VK_RETURN).back().press(VK_DOWN).press(VK_RETURN); }, 5},
        {[&] { user.back(); }, 0},
        {[&] { user.right_soft_key(); }, 0},
        {[&] { user.choose(u"Greyed").choose(u"Language").choose(u"English"); }, 3},
        {[&] {
             user.tap({230, 280});
         },
         0},
        {[&] { user.rotate(); }, 0},
    };
    fill_menu(menu);
    for (const auto& [steps, choice] : cases) {
        steps();
        EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, window), choice);
        // The uncovered window is repainted only once messages are pumped.
        device.pump();
        EXPECT_EQ(device.pixel({20, 40}), window.color);
    }
    EXPECT_FALSE(user.ran_out());
    // The key or stylus release that ends a menu must not reach the window below, and
    // TPM_RETURNCMD returns the command in place of sending it. The record is not cleared between
    // cases, so this one check covers them all.
    for (const UINT leaked : {WM_KEYUP, WM_LBUTTONUP, WM_ACTIVATE, WM_COMMAND})
        EXPECT_THAT(window.wparams(leaked), IsEmpty()) << leaked;
}

TEST_F(Shell, AMenuClosesWithItsWindowAndLeavesWhatThatPosted) {
    fill_menu(menu);
    window.on[WM_TIMER] = [&](WPARAM, LPARAM) {
        // Posted before the window hides, so the message is already queued when the menu closes;
        // the menu's own loop must not swallow it.
        PostMessageW(window, WM_USER + 33);
        ShowWindow(window, SW_HIDE);
    };
    SetTimer(window, 1, 100);
    user.wait(100ms);

    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, window), 0U);
    MSG message;
    EXPECT_TRUE(PeekMessageW(message, window, WM_USER + 33, WM_USER + 33));
}

TEST_F(Shell, ADropDownIsFilledAsItOpensAndItsCommandComesAfterItCloses) {
    // The first button is not marked enabled, so neither the left soft key nor choosing it sends a
    // command. The menu is attached while still empty, and gets its entries in the
    // WM_INITMENUPOPUP handler.
    add_bar(window, {{.idCommand = 100, .iString = u"Off"},
                     {I_IMAGENONE, 101, TBSTATE_ENABLED, TBSTYLE_DROPDOWN, menu, u"Menu"}});
    window.on[WM_INITMENUPOPUP] = [&](WPARAM opening, LPARAM button) {
        EXPECT_EQ(LOWORD(button), 101);
        fill_menu(static_cast<HMENU>(opening));
    };
    window.on[WM_COMMAND] = [&](WPARAM, LPARAM) {
        // Checked inside the handler, because after run() the popup would be gone whatever the
        // order had been.
        EXPECT_THAT(device.popup_captions(), IsEmpty());
    };

    user.left_soft_key().choose(u"Off").choose(u"Menu").then([&] {
        // Captions come without the ampersand and the part after the tab, so "&Play\tEnter" reads
        // "Play", and a separator reads "-".
        EXPECT_THAT(device.popup_captions(),
                    ElementsAre(u"Play", u"Greyed", u"-", u"Language", u"Exit"));
    });
    user.choose(u"Exit").run();
    EXPECT_THAT(window.wparams(WM_COMMAND), ElementsAre(5));

    DestroyWindow(window);
    EXPECT_FALSE(DestroyMenu(menu)) << "it went with the bar";
}

TEST_F(Shell, OnlyTheActiveWindowsBarAndOkButtonShow) {
    const HWND bar = add_bar(window, {{.iString = u"Left"}, {.iString = u"Right"}});
    {
        const RecordingWindow dialog = window.open_dialog();
        SHDoneButton(dialog, SHDB_SHOW);
        EXPECT_THAT(device.bar_captions(), IsEmpty());
        // The dialog has no bar of its own, so the left soft key acts as OK just like the tap,
        // which gives two IDOK commands.
        user.tap_ok().left_soft_key().run();
        EXPECT_THAT(dialog.wparams(WM_COMMAND), ElementsAre(IDOK, IDOK));
    }
    // Leaving the block destroyed the dialog, so its owner is active again and its bar returns.
    EXPECT_FALSE(device.has_ok_button());
    EXPECT_THAT(device.bar_captions(), ElementsAre(u"Left", u"Right"));
    ShowWindow(bar, SW_HIDE);
    EXPECT_THAT(device.bar_captions(), IsEmpty());
}

TEST(Toolbar, KeysReachEveryButton) {
    test::TestDevice device{DeviceKind::pocket_pc_classic};
    const RecordingWindow window;
    const auto button = [](UINT command, std::u16string_view caption) {
        return TBBUTTON{.idCommand = command, .fsState = TBSTATE_ENABLED, .iString = caption};
    };
    add_bar(window, {button(100, u"One"),
                     {.fsStyle = TBSTYLE_SEP},
                     button(101, u"Two"),
                     button(102, u"A caption too long for what is left of the bar")});

    // The left soft key sends 100; the right soft key, Down and Return together send 102; choosing
    // Two sends 101.
    device.user()
        .left_soft_key()
        .right_soft_key()
        .press(VK_DOWN)
        .press(VK_RETURN)
        .choose(u"Two")
        .run();
    EXPECT_THAT(window.wparams(WM_COMMAND), ElementsAre(100, 102, 101));
    // The long caption may not push its button past the right edge of the screen, which is 240
    // wide.
    EXPECT_EQ(device.shell().menu_bar.buttons.back().area.right, 240);
}

TEST(ShellLayout, LongMenusAndMessagesStayOnEveryScreen) {
    const std::u16string long_text(2000, u'Ж');
    for (const DeviceKind kind : test::all_device_kinds) {
        for (const SIZE size : {SIZE{160, 160}, SIZE{176, 220}, SIZE{320, 240}, SIZE{480, 640}}) {
            test::TestDevice device{kind, size};
            const RecordingWindow window;
            const RECT room = GetWindowRect(window);
            const HMENU menu = CreatePopupMenu();
            // Captions grow from 3 to 87 characters, so the menu is both too wide and too tall for
            // the small screens, and "Last" is reached only if the menu can scroll.
            for (UINT command = 1; command < 30; ++command)
                AppendMenuW(menu, MF_STRING, command, long_text.substr(0, command * 3));
            AppendMenuW(menu, MF_STRING, 30, u"Last");

            // This step runs while the menu is open; at(0) would throw if there were no popup.
            device.user()
                .then([&] { EXPECT_TRUE(lies_within(device.shell().popups.at(0).area, room)); })
                .choose(u"Last");
            // The position lies far off the screen on both axes, so the popup has to be moved back
            // inside.
            EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 9999, -9999, window), 30U);

            device.user().press(VK_NEXT, 2).then([&] {
                const MessageBoxView box = device.shell().message_box.value();
                EXPECT_TRUE(lies_within(box.area, room));
                // After two page downs the text must begin above the visible part, which shows
                // that the box has scrolled.
                EXPECT_LT(box.whole_text.top, box.text_area.top);
            });
            device.user().tap_ok();
            testing::internal::CaptureStderr();
            MessageBoxW(window, long_text, u"Caption", MB_OK);
            testing::internal::GetCapturedStderr();
            EXPECT_FALSE(device.user().ran_out());
        }
    }
}

TEST_F(Shell, TimersRunBehindAMessageBoxUnlessItIsSystemModal) {
    SetTimer(window, 1, 100);
    for (const UINT type : {MB_OK, MB_SYSTEMMODAL}) {
        user.wait(250ms).press(VK_RETURN);
        EXPECT_EQ(MessageBoxW(window, u"Text", u"", type), IDOK);
        // With MB_OK the timer fires at 100 and 200 of the 250 ms, which makes 2. The record is
        // kept, so a total of still 2 after the system-modal box means that no timer message came
        // during it.
        EXPECT_EQ(window.wparams(WM_TIMER).size(), 2U);
    }
}

TEST_F(Shell, AnyThreadMayShowAMessageBox) {
    std::atomic<bool> dismissed = false;
    // The worker stays blocked in MessageBoxW until the main thread plays the script in run().
    // Being declared after dismissed, it is joined before that flag goes out of scope.
    const std::jthread worker([&] {
        MessageBoxW(GetForegroundWindow(), u"From afar", u"", MB_OK);
        dismissed = true;
    });
    user.wait_until([&] { return device.message_box_text() == u"From afar"; });
    user.then([&] { EXPECT_FALSE(dismissed); }).tap_ok();
    user.wait_until([&] { return dismissed.load(); }).run();
}

TEST(MessageBox, OnlyWritesWhenItCannotBeShown) {
    testing::internal::CaptureStderr();
    MessageBoxW({}, u"No device", u"Ошибка", MB_OK);
    test::TestDevice device;
    // This thread is stuck in join() and cannot show a box, so waiting for it would deadlock; the
    // text must be written instead. An empty caption leaves out the "caption: " prefix.
    std::thread([] { MessageBoxW({}, u"Window thread is waiting for me", u"", MB_OK); }).join();
    device.pump();

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Ошибка: No device\nWindow thread is waiting for me\n");
    EXPECT_FALSE(device.user().ran_out());
}

} // namespace

/*
 * Plays scripted keys, stylus moves and button presses to a window and checks which messages reach
 * it. Script calls only queue steps, which take effect in run(). RecordingWindow notes each
 * message: take_messages() returns the notes and empties them, while wparams() leaves them in
 * place. Handlers set in its on table let a test act in the middle of a message.
 */
#include "platform/windows/input.h"

#include "platform/shell/shell_calls.h"
#include "tests/platform/recording_window.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::RecordingWindow;
using testing::ElementsAre;
using testing::IsEmpty;

struct Input : testing::Test {
    Input() {
        device.pump();
        window.take_messages();
    }

    // Order matters: user is taken from device, and the window needs the device both when it is
    // made and when it is destroyed.
    test::TestDevice device;
    test::Script& user = device.user();
    RecordingWindow window;
};

TEST_F(Input, CharactersComeOnlyFromTranslation) {
    user.type(u"aЖ").press(VK_RETURN).press(VK_UP).run();
    // Ж has no virtual key here, so its key-down carries 0, and the arrow key makes no character
    // at all.
    EXPECT_THAT(window.wparams(WM_KEYDOWN), ElementsAre('A', 0, VK_RETURN, VK_UP));
    EXPECT_THAT(window.wparams(WM_CHAR), ElementsAre(u'a', u'Ж', u'\r'));

    window.take_messages();
    // This pump leaves out TranslateMessage, the step that turns a key-down into a WM_CHAR.
    user.set_pump([](const MSG& message) { DispatchMessageW(message); });
    user.type(u"a").run();
    EXPECT_THAT(window.take_messages(), ElementsAre(WM_KEYDOWN, WM_KEYUP));
}

TEST_F(Input, ComposedTextWaitsInTheInputContext) {
    std::u16string text;
    // The text is read while the message is being handled, and the message's own LPARAM says which
    // string to ask for.
    window.on[WM_IME_COMPOSITION] = [&](WPARAM, LPARAM which) {
        text = ImmGetCompositionStringW(ImmGetContext(window), which);
    };
    user.compose(u"着信音").run();
    EXPECT_EQ(text, u"着信音");
}

TEST_F(Input, OnlyArrowAndPageKeysRepeat) {
    add_bar(window, {{.idCommand = 100, .fsState = TBSTATE_ENABLED}});
    // The second hold stands for the repeat of a key that is already down. The check copies key
    // because it runs only in run(), when the loop's variable is gone.
    for (const int key : {VK_DOWN, VK_NEXT, VK_RETURN, VK_TSOFT1})
        user.hold(key).hold(key).then([key] { EXPECT_LT(GetKeyState(key), 0); }).release(key);
    user.run();

    // The arrow and page keys arrive twice, Return once, and the soft key not as a key but as a
    // single command from the bar's button.
    EXPECT_THAT(window.wparams(WM_KEYDOWN),
                ElementsAre(VK_DOWN, VK_DOWN, VK_NEXT, VK_NEXT, VK_RETURN));
    EXPECT_THAT(window.wparams(WM_COMMAND), ElementsAre(100));
    EXPECT_EQ(GetKeyState(VK_DOWN), 0);
}

TEST_F(Input, AnOverriddenBackKeyArrivesOnlyAsAHotKey) {
    const HWND bar = add_bar(window, {});
    user.back().run();
    EXPECT_THAT(window.take_messages(), ElementsAre(WM_KEYDOWN, WM_CHAR, WM_KEYUP));

    std::vector<LPARAM> hot_keys;
    window.on[WM_HOTKEY] = [&](WPARAM, LPARAM key) { hot_keys.push_back(key); };
    SendMessageW(bar, SHCMBM_OVERRIDEKEY, VK_TBACK, 196611);
    user.back().run();
    EXPECT_THAT(window.take_messages(), ElementsAre(WM_HOTKEY, WM_HOTKEY));
    // The key is in the high word and the modifiers in the low one: none for the press, MOD_KEYUP
    // for the release.
    EXPECT_THAT(hot_keys, ElementsAre(VK_TBACK << 16, VK_TBACK << 16 | MOD_KEYUP));
}

TEST_F(Input, ADisabledWindowAndItsBarTakeNone) {
    add_bar(window, {{.idCommand = 100, .fsState = TBSTATE_ENABLED, .iString = u"Go"}});
    SHDoneButton(window, SHDB_SHOW);
    // The window is disabled only after the bar and the OK button exist, so each step of the
    // script has something to hit.
    EnableWindow(window, false);

    user.press(VK_UP).tap({50, 50}).left_soft_key().choose(u"Go").tap_ok().run();
    EXPECT_THAT(window.take_messages(), IsEmpty());
}

TEST_F(Input, TheCaptureFollowsTheStylusOutOfTheWindow) {
    MoveWindow(window, 100, 100, 50, 50);
    POINT released;
    window.on[WM_LBUTTONDOWN] = [&](WPARAM, LPARAM) { SetCapture(window); };
    // Releasing the capture from inside this message must not send it again, which the count of
    // one below proves.
    window.on[WM_CAPTURECHANGED] = [](WPARAM, LPARAM) { ReleaseCapture(); };
    window.on[WM_LBUTTONUP] = [&](WPARAM, LPARAM point) {
        released = MAKEPOINTS(point);
        ReleaseCapture();
    };

    user.drag({110, 110}, {90, 310}).run();
    // The stylus lifts at 90, 310 and the window starts at 100, 100, so the point is -10, 210
    // within the window; the coordinates must be read as signed.
    EXPECT_EQ(released, (POINT{-10, 210}));
    EXPECT_EQ(window.wparams(WM_CAPTURECHANGED).size(), 1U);

    user.pen_down({110, 110}).run();
    // Opening a dialog while the stylus is down takes the capture away. The count goes from 1 to 2
    // because wparams() keeps earlier messages.
    const RecordingWindow dialog = window.open_dialog();
    EXPECT_EQ(window.wparams(WM_CAPTURECHANGED).size(), 2U);
}

TEST_F(Input, ADoubleTapHasItsOwnSecondPress) {
    user.double_tap({50, 50}).run();
    EXPECT_THAT(window.take_messages(),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
}

TEST_F(Input, OnlyAStylusHeldStillIsAGesture) {
    std::vector<DWORD> answers;
    window.on[WM_LBUTTONDOWN] = [&](WPARAM, LPARAM point) {
        // The question is asked from within the button-down message, so recognition has to follow
        // the rest of the script while that handler is still running.
        answers.push_back(SHRecognizeGesture({window, MAKEPOINTS(point)}));
    };

    user.tap({50, 50}).tap_and_hold({50, 50});
    // A drift of 2, 1 still counts as holding still, but the next line's 30 pixels after 300 ms
    // end the gesture, even though the stylus stays down for another second.
    user.pen_down({50, 50}).pen_move({52, 51}).wait(1s).pen_up({52, 51});
    user.pen_down({50, 50}).wait(300ms).pen_move({80, 50}).wait(1s).pen_up({80, 50}).run();
    EXPECT_THAT(answers, ElementsAre(0, GN_CONTEXTMENU, GN_CONTEXTMENU, 0));
    // All four presses still get their button-up, whatever the answer was.
    EXPECT_EQ(window.wparams(WM_LBUTTONUP).size(), 4U);
    EXPECT_EQ(device.pixel({64, 50}), window.color) << "the ring has gone";
}

} // namespace

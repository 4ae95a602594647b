/*
 * Checks how windows are sized, activated, composed, repainted and closed on the test device.
 * RecordingWindow notes messages and lets a test put its own handler in place of the default one.
 * Size and activation messages arrive during the call that causes them, while painting waits for
 * the device to be pumped, so tests pump before they look at pixels.
 */
#include "platform/windows/window.h"

#include "platform/graphics/device_context.h"
#include "platform/shell/menus.h"
#include "platform/shell/shell_calls.h"
#include "platform/shell/system_info.h"
#include "tests/platform/recording_window.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::RecordingWindow;
using testing::ElementsAre;
using testing::IsEmpty;

struct Windows : testing::Test {
    test::TestDevice device;
    RecordingWindow window;
};

TEST_F(Windows, HearOfTheirSizeTheFirstTimeAndWhenItChanges) {
    const RECT rect = GetWindowRect(window);
    // The window fills a 240 by 320 screen except for 26 rows at the top and 26 at the bottom.
    EXPECT_EQ(rect, (RECT{0, 26, 240, 294}));
    std::vector<LPARAM> sizes;
    window.on[WM_SIZE] = [&](WPARAM, LPARAM size) { sizes.push_back(size); };

    // The rectangle stays the same, yet WM_SIZE must come because the window has not heard its
    // size before. The second call only moves it and sends none; the third changes the size and
    // does.
    MoveWindow(window, 0, 26, 240, 268);
    MoveWindow(window, 5, 30, 240, 268);
    MoveWindow(window, 5, 30, 100, 50);
    EXPECT_THAT(sizes, ElementsAre(MAKELPARAM(240, 268), MAKELPARAM(100, 50)));
}

TEST_F(Windows, HandActivationBackToADisabledOwner) {
    // A newer window without an owner, which must not be picked when the dialog goes.
    const RecordingWindow bystander;
    for (const bool destroy : {false, true}) {
        const RecordingWindow dialog = window.open_dialog(u"Dialog");
        EXPECT_EQ(GetParent(dialog), window);
        EXPECT_EQ(GetFocus(), dialog);
        EXPECT_EQ(device.title(), u"Dialog");
        // A modal dialog disables its owner like this; the owner must get activation back even so,
        // whether the dialog is hidden or destroyed.
        EnableWindow(window, false);
        // Drops what opening the dialog caused, so that the check below sees just the effects of
        // its going.
        window.take_messages();

        if (destroy)
            DestroyWindow(dialog);
        else
            ShowWindow(dialog, SW_HIDE);
        EXPECT_THAT(window.take_messages(), ElementsAre(WM_ACTIVATE, WM_SETFOCUS));
        EXPECT_EQ(GetForegroundWindow(), window);
    }
}

TEST_F(Windows, AreComposedInOrderAndOnlyChangesArePresented) {
    RecordingWindow dialog = window.open_dialog();
    dialog.color = 0xFF0000;
    MoveWindow(dialog, 50, 100, 60, 60);
    // An owned window stays above its owner even when the owner comes to the front, so the
    // dialog's pixel must remain red.
    SetForegroundWindow(window);
    device.pump();
    EXPECT_EQ(device.pixel({50, 100}), 0xFF0000U);
    // The right and bottom edges are exclusive: 50 + 60 and 100 + 60 give the first pixel outside
    // the dialog.
    EXPECT_EQ(device.pixel({110, 160}), window.color);

    const int presents = device.host().present_count();
    device.advance(1s);
    EXPECT_EQ(device.host().present_count(), presents);

    dialog.color = 0x00FF00;
    // The rectangle is relative to the dialog and is cut at its height of 60, so rows 10 to 60
    // become 110 to 160 on the screen.
    InvalidateRect(dialog, {10, 10, 20, 500});
    device.pump();
    EXPECT_EQ(device.host().last_change(), (RECT{60, 110, 70, 160}));
    EXPECT_EQ(device.pixel({60, 110}), 0x00FF00U);

    ShowWindow(dialog, SW_HIDE);
    device.pump();
    EXPECT_EQ(device.pixel({60, 110}), window.color);
}

TEST_F(Windows, MayBeHugeOrDestroyedWhilePainting) {
    // The offset of -100 keeps the far edges at INT_MAX - 100, within range.
    MoveWindow(window, -100, -100, INT_MAX, INT_MAX);
    device.pump();
    EXPECT_EQ(device.pixel({239, 293}), window.color);

    window.on[WM_PAINT] = [&](WPARAM, LPARAM) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, paint);
        // The window goes between BeginPaint and EndPaint, so the context outlives it: drawing
        // must fail cleanly and EndPaint must still cope.
        DestroyWindow(window);
        const OwnedBrush brush{CreateSolidBrush(RGB(1, 2, 3))};
        EXPECT_FALSE(FillRect(dc, paint.rcPaint, brush.get()));
        EndPaint(window, paint);
    };
    InvalidateRect(window);
    device.pump();
}

TEST_F(Windows, AllHearOfARotationAfterTheMetricsHaveChanged) {
    // One window is invisible and the other disabled, and both must still be told.
    RecordingWindow hidden({}, u"", 0);
    EnableWindow(window, false);
    std::vector<int> widths;
    hidden.on[WM_WININICHANGE] = window.on[WM_WININICHANGE] = [&](WPARAM setting, LPARAM) {
        EXPECT_EQ(setting, SETTINGCHANGE_RESET);
        // Reading the width inside the handler shows the order: 240 here would mean that the
        // message came before the metrics changed.
        widths.push_back(GetDeviceCaps(ScreenDC{GetDC()}.get(), HORZRES));
    };

    device.user().rotate().run();
    EXPECT_THAT(widths, ElementsAre(320, 320));
    EXPECT_EQ(device.host().frame().size, (SIZE{320, 240}));
    EXPECT_EQ(device.pixel({100, 100}), window.color);
}

TEST_F(Windows, HearOfTheInputPanel) {
    SHSipPreference(window, SIP_UP);
    // Asking again for the state already set is no change, so just one WM_WININICHANGE may arrive.
    SHSipPreference(window, SIP_UP);
    device.pump();
    SIPINFO info;
    ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, info));
    EXPECT_EQ(info.fdwFlags, SIPF_ON);
    // The visible part ends at 214 in place of 294, so the panel takes 80 rows.
    EXPECT_EQ(info.rcVisibleDesktop, (RECT{0, 26, 240, 214}));
    EXPECT_THAT(window.wparams(WM_WININICHANGE), ElementsAre(SPI_SETSIPINFO));
}

TEST_F(Windows, CloseFromTheInnermostOutUntilOneRefuses) {
    RecordingWindow stubborn = window.open_dialog();
    RecordingWindow dialog = stubborn.open_dialog();
    // An empty handler counts as handling the message, so the default closing does not happen and
    // the window refuses.
    stubborn.on[WM_CLOSE] = [](WPARAM, LPARAM) {};
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, u"Entry");

    device.user().request_close();
    // The open menu goes first and gives 0. The request then closes the dialog and stops at the
    // stubborn window, so the outermost one hears nothing.
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, dialog), 0U);
    device.pump();
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(stubborn.wparams(WM_CLOSE).size(), 1U);
    EXPECT_THAT(window.wparams(WM_CLOSE), IsEmpty());

    // With its handler gone, the middle window closes by default and the next request gets through
    // to the outermost one.
    stubborn.on.clear();
    device.user().request_close().run();
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(device.user().ran_out());
}

} // namespace

/*
 * Fixes the order and time at which posted messages, paints and timer ticks arrive, and what
 * becomes of them when their window, thread or device goes. device.host().advance() only moves the
 * clock, device.pump() delivers what is waiting, and device.advance() does both. The fixture
 * empties the window's record first, so each test sees only messages of its own making.
 */
#include "platform/windows/messages.h"

#include "platform/windows/tick_count.h"
#include "platform/windows/timers.h"
#include "tests/platform/recording_window.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::RecordingWindow;
using testing::ElementsAre;
using testing::IsEmpty;

struct Messages : testing::Test {
    Messages() {
        device.pump();
        window.take_messages();
    }

    test::TestDevice device;
    RecordingWindow window;
};

TEST_F(Messages, ComePostedFirstThenOnePaintThenOneTick) {
    // The three kinds are requested in the reverse of the order in which they must arrive: first a
    // timer that comes due, then paints, then posts.
    SetTimer(window, 1, 10);
    // Five periods of 10 ms pass, yet only one tick may be waiting; the two invalid rectangles
    // likewise end in a single paint.
    device.host().advance(55ms);
    InvalidateRect(window, {0, 0, 5, 5});
    InvalidateRect(window, {9, 9, 20, 20});
    PostMessageW(window, WM_USER);
    PostMessageW(window, WM_USER + 1);
    EXPECT_THAT(window.take_messages(), IsEmpty());

    device.pump();
    EXPECT_THAT(window.take_messages(), ElementsAre(WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER));
}

TEST_F(Messages, TimersFireAtTheirTimes) {
    const DWORD start = GetTickCount();
    std::vector<std::pair<WPARAM, DWORD>> ticks;
    window.on[WM_TIMER] = [&](WPARAM id, LPARAM) {
        ticks.emplace_back(id, GetTickCount() - start);
    };
    SetTimer(window, 1, 500);
    // Setting timer 1 again replaces its period, so nothing is left of the 500 ms.
    SetTimer(window, 1, 33);
    SetTimer(window, 2, 50);

    device.advance(100ms);
    // One advance of 100 ms has to stop at each due time, since the handler reads the clock: timer
    // 1 at 33, 66 and 99, timer 2 at 50 and 100.
    EXPECT_EQ(ticks, (decltype(ticks){{1, 33}, {2, 50}, {1, 66}, {1, 99}, {2, 100}}));
}

TEST_F(Messages, GoWithTheirTimerAndTheirWindow) {
    RecordingWindow doomed;
    SetTimer(window, 1, 10);
    SetTimer(doomed, 1, 10);
    PostMessageW(doomed, WM_USER);
    // Both ticks are now due and a message is posted, so the two calls below must also take back
    // what is already waiting. Only paints may be left.
    device.host().advance(10ms);

    EXPECT_TRUE(KillTimer(window, 1));
    DestroyWindow(doomed);
    MSG message;
    while (PeekMessageW(message)) {
        EXPECT_EQ(message.message, WM_PAINT);
        DispatchMessageW(message);
    }

    EXPECT_FALSE(PostMessageW(doomed, WM_USER));
    EXPECT_FALSE(SetTimer(doomed, 1, 10));
    EXPECT_FALSE(MoveWindow(doomed, 0, 0, 1, 1));
    EXPECT_FALSE(DestroyWindow(doomed));
    EXPECT_EQ(SendMessageW(doomed, WM_USER), 0);
}

TEST_F(Messages, AFilteredWaitLeavesTheOthersQueued) {
    PostMessageW(window, WM_USER);
    InvalidateRect(window);
    // The post may come before or during the wait. Either way the filter has to pass over the
    // earlier message and the paint, which are delivered afterwards.
    const std::jthread poster([&] { PostMessageW(window, WM_USER + 5, 42); });

    MSG message;
    ASSERT_TRUE(GetMessageW(message, window, WM_USER + 5, WM_USER + 5));
    EXPECT_EQ(message.wParam, 42U);
    device.pump();
    EXPECT_THAT(window.take_messages(), ElementsAre(WM_USER, WM_PAINT));
}

TEST_F(Messages, ATimerThatIsAlwaysDueDoesNotLockTheUserOut) {
    // Each tick moves the clock by two periods, so the timer is due again as soon as it is
    // handled. The pump ends only because the key gets its turn and its handler kills the timer.
    window.on[WM_TIMER] = [&](WPARAM, LPARAM) { device.host().advance(20ms); };
    window.on[WM_KEYDOWN] = [&](WPARAM, LPARAM) { KillTimer(window, 1); };
    SetTimer(window, 1, 10);
    device.host().advance(10ms);
    device.host().queue(KeyEvent{VK_UP, true});

    device.pump();
    EXPECT_THAT(window.wparams(WM_KEYDOWN), ElementsAre(VK_UP));
}

TEST_F(Messages, AnotherThreadKeepsPaceWithTheClockUntilItQuits) {
    std::promise<ThreadId> started;
    std::atomic<int> handled = 0;
    std::thread worker([&] {
        started.set_value(GetCurrentThreadId());
        // A message is counted only after the 2 ms sleep, in the loop's last step, so handled
        // never runs ahead of the work.
        for (MSG message; GetMessageW(message); ++handled)
            std::this_thread::sleep_for(2ms);
    });
    const ThreadId id = started.get_future().get();

    for (int count = 0; count < 5; ++count)
        PostThreadMessageW(id, WM_USER);
    // The five messages take about 10 ms of real time, yet the count is read straight after:
    // advance() must wait for the other thread to finish.
    device.advance(1ms);
    EXPECT_EQ(handled, 5);

    // WM_QUIT makes GetMessageW return false, which ends the loop; once the thread has gone, its
    // id takes no more posts.
    PostThreadMessageW(id, WM_QUIT);
    worker.join();
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER));
}

TEST(Device, LeavesNothingBehindButTheTickCount) {
    const DWORD before = GetTickCount();
    HWND old_window{};
    {
        test::TestDevice device;
        EXPECT_LT(GetTickCount() - before, 30'000U);
        RegisterClassW({.lpfnWndProc = DefWindowProcW, .lpszClassName = u"Old"});
        old_window = CreateWindowExW(u"Old", u"", WS_VISIBLE);
        // This message and the quit below are left in the queue on purpose, and the next device
        // must find neither.
        PostMessageW(old_window, WM_USER);
        PostThreadMessageW(GetCurrentThreadId(), WM_QUIT);
        device.host().advance(1h);
    }
    // An hour is 3,600,000 ms, so the range allows for it and up to a minute more, which covers
    // the jump of under 30 seconds at a device's start.
    EXPECT_NEAR(GetTickCount() - before, 3'630'000, 30'000);
    EXPECT_EQ(CreateWindowExW(u"Old", u"", 0), HWND{});

    const test::TestDevice device;
    MSG message;
    EXPECT_FALSE(PeekMessageW(message));
    EXPECT_FALSE(IsWindowVisible(old_window));
    EXPECT_EQ(CreateWindowExW(u"Old", u"", 0), HWND{});
}

} // namespace

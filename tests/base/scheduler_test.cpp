/*
 * Checks timers, active objects and the application object on a test device whose time the tests
 * advance themselves. Completions are noted first and run later, when the device is pumped or
 * advanced, or while a cancel waits for its own. Broken rules end the process, so they are tried
 * in child processes.
 */
#include "base/liba/active.h"
#include "base/liba/stopwatch.h"
#include "base/liba/timer.h"
#include "base/os/application.h"
#include "tests/support/test_device.h"

#include <cmath>
#include <gmock/gmock.h>
#include <thread>

namespace liba {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;

// The device is declared first, so it exists before the application and outlives it.
struct Scheduler : testing::Test {
    test::TestDevice device;
    os::Application application{{}, u"Test"};
};

/// Notes the milliseconds at which it rang.
struct Alarm final : Timer::Listener {
    void on_timer(Timer*) override {
        rings.push_back(std::lround(clock.elapsed() * 1000));
        // The action is taken out before it runs, so it happens once even if it starts the timer
        // again.
        if (then) std::exchange(then, {})();
    }

    Stopwatch clock;
    std::vector<long> rings;
    std::function<void()> then;
    // Declared last and so destroyed first, while the members that a ring uses still exist.
    Timer timer{*this};
};

struct Request final : CActive {
    void run() override { ran_on = std::this_thread::get_id(); }
    // Completes the request at once, so a cancel has a completion to wait for.
    void DoCancel() override { notify(); }

    std::thread::id ran_on;
};

TEST_F(Scheduler, TimersRingOnceEachAtTheirLatestDueTime) {
    Alarm early, late, restarted, stopped;
    late.timer.start(0.8);
    early.timer.start(0.3);
    // Started again at 300 ms for another 250, which gives the second ring at 550.
    early.then = [&] { early.timer.start(0.25); };
    restarted.timer.start(0.1);
    // Replaces the first start, so there is one ring at 500 and none at 100.
    restarted.timer.start(0.5);
    stopped.timer.start(0.2);
    stopped.timer.stop();
    // The alarm is destroyed at the end of this statement with its timer running, which must then
    // no longer ring.
    Alarm().timer.start(0.2);

    device.advance(2s);
    EXPECT_THAT(early.rings, ElementsAre(300, 550));
    EXPECT_THAT(late.rings, ElementsAre(800));
    EXPECT_THAT(restarted.rings, ElementsAre(500));
    EXPECT_THAT(stopped.rings, IsEmpty());
    EXPECT_FALSE(late.timer.is_active());
}

TEST_F(Scheduler, ADueTimerCompletesOnceHoweverManyPassesAndCancelsFollow) {
    Alarm first, second, third, fourth;
    for (Alarm* alarm : {&first, &second, &third, &fourth})
        alarm->timer.start(0);
    first.then = [&] { second.timer.stop(); };

    // Waiting for the third's completion collects the first two; the first then stops the second.
    third.timer.stop();
    EXPECT_THAT(first.rings, ElementsAre(0));

    // Had the stop left a completion behind or delivered one twice, it would show up here as an
    // additional ring.
    device.advance(1s);
    EXPECT_THAT(first.rings, ElementsAre(0));
    EXPECT_THAT(second.rings, IsEmpty());
    EXPECT_THAT(third.rings, IsEmpty());
    EXPECT_THAT(fourth.rings, ElementsAre(0));
}

TEST_F(Scheduler, ACompletionFromAnotherThreadRunsOnTheMainOne) {
    Request request;
    request.set_active();
    // The thread has ended before the device is pumped, so the request is completed there but must
    // run here.
    std::jthread([&] { request.notify(); }).join();
    device.pump();
    EXPECT_EQ(request.ran_on, std::this_thread::get_id());
}

TEST_F(Scheduler, BrokenRulesAreFatal) {
    Request request;
    EXPECT_EXIT(request.notify(), ExitedWithCode(1), "Active object is not active");
    // Becoming active is allowed; the temporary object is then destroyed while still active, and
    // that is fatal.
    EXPECT_EXIT(Request().set_active(), ExitedWithCode(1), "Active object is already active");
    request.set_active();
    EXPECT_EXIT(request.set_active(), ExitedWithCode(1), "Object is already active");
    // Without this the request would itself be destroyed while active and end the test process.
    request.cancel();

    // 26 characters pass the length check and fail at a later one; 27 are already refused for
    // their length.
    EXPECT_EXIT(os::Application({}, std::u16string(26, u'x')), ExitedWithCode(1), "instance != 0");
    EXPECT_EXIT(os::Application({}, std::u16string(27, u'x')), ExitedWithCode(1),
                "Application name is too long. Sorry.");
}

} // namespace
} // namespace liba

/*
 * Checks starting, stopping and joining a thread, its priority and the event that threads wait on.
 * The test thread sleeps until a message arrives, so a test decides when it ends and must wake it
 * before joining.
 */
#include "base/liba/event.h"
#include "base/liba/thread.h"
#include "platform/windows/messages.h"
#include "tests/support/test_storage.h"
#include "tests/support/wait_for.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace liba {
namespace {

/// Runs until it gets a message.
struct Waiter final : Thread {
    void run() override {
        platform::MSG message;
        platform::GetMessageW(message);
        saw_stop = is_stop_requested();
        ++runs;
        // Set last, so `saw_stop` and `runs` can be read after waiting for it, though the thread
        // itself may not have ended yet.
        finishing.set();
    }

    bool wake() const { return platform::PostThreadMessageW(id(), platform::WM_USER); }

    Event finishing;
    bool saw_stop = false;
    int runs = 0;
};

TEST(Thread, RunsOnceAtATimeAndCanBeStartedAgain) {
    Waiter thread;
    // Joining or stopping a thread that was never started does nothing, and this early stop must
    // not carry over into the first run.
    thread.join();
    thread.request_stop();

    ASSERT_TRUE(thread.start());
    EXPECT_FALSE(thread.start());
    ASSERT_TRUE(thread.wake());
    thread.finishing.wait();
    EXPECT_FALSE(thread.saw_stop);

    // The first run may still be winding up after its event, during which a start is refused, so
    // it is tried repeatedly.
    EXPECT_TRUE(test::wait_for([&] { return thread.start(); }));
    thread.request_stop();
    ASSERT_TRUE(thread.wake());
    thread.join();
    thread.join();
    EXPECT_TRUE(thread.saw_stop);
    EXPECT_EQ(thread.runs, 2);
    // No thread is left to receive the message.
    EXPECT_FALSE(thread.wake());
}

TEST(Thread, TakesALowerPriorityWhereThatIsLowerThanItsOwn) {
    Waiter thread;
    ASSERT_TRUE(thread.start());
    // Linux keeps the niceness per thread and accepts a thread id here.
    const auto niceness = [&] { return getpriority(PRIO_PROCESS, static_cast<id_t>(thread.id())); };
    // An ordinary user may not become less nice.
    constexpr int lowest = 4;
    // If the process already runs at a higher niceness, the expected value cannot be reached and
    // the check is skipped.
    if (niceness() <= lowest) {
        EXPECT_TRUE(thread.set_priority(-9));
        EXPECT_EQ(niceness(), lowest);
    }
    thread.wake();
    thread.join();
}

TEST(Event, ReleasesAWaiterEvenWhenItIsResetAtOnce) {
    Event event;
    std::atomic<platform::ThreadId> id{};
    const std::jthread waiter([&] {
        id = platform::GetCurrentThreadId();
        event.wait();
    });
    const auto is_asleep = [&] {
        const auto task = std::to_string(static_cast<int>(id.load()));
        // The id stays empty until the thread has begun. In the stat file the state follows the
        // name in parentheses, and S means asleep, here within the wait.
        return id != platform::ThreadId{} &&
               test::read_file("/proc/self/task/" + task + "/stat").find(") S ") !=
                   std::string::npos;
    };
    EXPECT_TRUE(test::wait_for(is_asleep));
    event.set();
    // Nothing is compared afterwards: if the reset swallowed the release, the waiter's join would
    // never return.
    event.reset();
}

} // namespace
} // namespace liba

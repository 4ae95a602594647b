#include "base/liba/event.h"
#include "base/liba/thread.h"
#include "platform/windows/messages.h"

#include <gmock/gmock.h>

namespace liba {
namespace {

/// Runs until it gets a message.
struct Waiter final : Thread {
    void run() override {
        platform::MSG message;
        platform::GetMessageW(message);
        saw_stop = is_stop_requested();
        ++runs;
        finishing.set();
    }

    bool wake() const { return platform::PostThreadMessageW(id(), platform::WM_USER); }

    Event finishing;
    bool saw_stop = false;
    int runs = 0;
};

TEST(Thread, RunsOnceAtATimeAndCanBeStartedAgain) {
    Waiter thread;
    thread.join();
    thread.request_stop();

    ASSERT_TRUE(thread.start());
    EXPECT_FALSE(thread.start());
    EXPECT_TRUE(thread.set_priority(-9));
    ASSERT_TRUE(thread.wake());
    thread.finishing.wait();
    EXPECT_FALSE(thread.saw_stop);

    while (!thread.start())
        std::this_thread::yield();
    thread.request_stop();
    ASSERT_TRUE(thread.wake());
    thread.join();
    thread.join();
    EXPECT_TRUE(thread.saw_stop);
    EXPECT_EQ(thread.runs, 2);
    EXPECT_FALSE(thread.wake());
}

} // namespace
} // namespace liba

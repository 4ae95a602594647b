/*
 * Gives threads their ids, processor time and priority, with the id taken from the thread's
 * message queue.
 */
#include "platform/windows/thread.h"

#include "platform/windows/internal/message_queue.h"

#include <ctime>
#include <sys/resource.h>

namespace platform {

ThreadId GetCurrentThreadId() {
    return MessageQueue::of_this_thread().thread();
}

std::chrono::nanoseconds thread_work_time() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool SetThreadPriority(ThreadId thread, int priority) {
    constexpr int niceness_per_level = 2;
    // Priority 1 gives (1 - 3) * 2 = -4 and priority 5 gives 4; a lower niceness gets more
    // processor time.
    const int niceness = (priority - THREAD_PRIORITY_NORMAL) * niceness_per_level;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(thread), niceness) == 0;
}

} // namespace platform

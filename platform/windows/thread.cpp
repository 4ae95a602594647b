#include "platform/windows/thread.h"

#include "platform/windows/message_queue.h"

#include <sys/resource.h>

namespace platform {

ThreadId GetCurrentThreadId() {
    return MessageQueue::of_this_thread().thread();
}

bool SetThreadPriority(ThreadId thread, int priority) {
    constexpr int niceness_per_level = 2;
    const int niceness = (priority - THREAD_PRIORITY_NORMAL) * niceness_per_level;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(thread), niceness) == 0;
}

} // namespace platform

#include "base/liba/thread.h"

#include <algorithm>
#include <system_error>

namespace liba {

Thread::~Thread() {
    if (thread_.joinable()) thread_.detach();
}

bool Thread::start() {
    if (running_) return false;
    join();
    stop_requested_ = false;
    running_ = true;
    try {
        thread_ = std::thread(&Thread::thread_proc, this);
    } catch (const std::system_error&) {
        running_ = false;
        return false;
    }
    id_.wait({});
    return true;
}

void Thread::thread_proc() {
    id_ = platform::GetCurrentThreadId();
    id_.notify_one();
    run();
    running_ = false;
}

void Thread::join() {
    if (thread_.joinable()) thread_.join();
    id_ = platform::ThreadId{};
}

bool Thread::set_priority(int level) {
    const int priority = platform::THREAD_PRIORITY_NORMAL - std::clamp(level, -2, 2);
    return running_ && platform::SetThreadPriority(id_, priority);
}

} // namespace liba

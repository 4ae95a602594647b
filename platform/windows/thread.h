#pragma once

#include <chrono>

namespace platform {

enum class ThreadId : int {};

/// The calling thread's id. From its first call until the thread ends, the thread has a message
/// queue that others can post to. Needs no device.
ThreadId GetCurrentThreadId();

/// The processor time that the calling thread has used.
std::chrono::nanoseconds thread_work_time();

constexpr int THREAD_PRIORITY_NORMAL = 3;

/// From 1, the highest, to 5, the lowest. False when the system refuses, as it does when an
/// ordinary user raises a priority.
bool SetThreadPriority(ThreadId thread, int priority);

} // namespace platform

/*
 * Polls a condition about every millisecond on a steady clock; one that holds already succeeds
 * without any sleep.
 */
#include "tests/support/wait_for.h"

#include <thread>

namespace test {

bool wait_for(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + longest_wait;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace test

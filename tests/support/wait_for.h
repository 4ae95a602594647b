#pragma once

#include <chrono>
#include <functional>

namespace test {

/// How long a test waits for another thread before it fails: ample for the sanitizers' builds,
/// which are up to ten times slower, and far short of CTest's limit.
constexpr std::chrono::minutes longest_wait{1};

/// Waits in real time, leaving any device's clock alone, until the condition holds. False when it
/// still does not after the longest wait.
[[nodiscard]] bool wait_for(const std::function<bool()>& condition);

} // namespace test

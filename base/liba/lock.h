#pragma once

#include <mutex>

namespace liba {

/// The lock between the program's threads. The thread that holds it may take it again.
using CriticalSection = std::recursive_mutex;

/// Holds a CriticalSection to the end of the scope.
using Lock = std::lock_guard<CriticalSection>;

} // namespace liba

#pragma once

#include <atomic>

namespace liba {

/// Both give the new value.
inline int atomic_increment(std::atomic<int>& count) {
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

inline int atomic_decrement(std::atomic<int>& count) {
    return count.fetch_sub(1, std::memory_order_acq_rel) - 1;
}

} // namespace liba

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// Vouches that a file or a folder of this computer has not changed, for as long as it stays equal.
struct Stamp {
    /// Nothing when there is no such thing, or it has changed so lately that another change could
    /// still get the same time.
    static std::optional<Stamp> of(const std::string& host_path);

    bool operator==(const Stamp&) const = default;

    std::uint64_t volume = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::chrono::nanoseconds changed{};
};

} // namespace platform

#include "platform/storage/internal/stamp.h"

#include <sys/stat.h>

namespace platform {

std::optional<Stamp> Stamp::of(const std::string& host_path) {
    using namespace std::chrono;
    // The kernel takes the time for its stamps only at its ticks.
    constexpr milliseconds resolution{20};

    struct stat status {};
    if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
    const nanoseconds changed =
        seconds(status.st_ctim.tv_sec) + nanoseconds(status.st_ctim.tv_nsec);
    if (abs(system_clock::now().time_since_epoch() - changed) < resolution) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size, changed};
}

} // namespace platform

#include "platform/windows/internal/host_clock.h"

#include <mutex>

namespace platform {
namespace {

// All constant-initialised, because static initialisers ask for the time.
constinit std::mutex clock_mutex;
constinit const Host* clock_host = nullptr;
constinit Milliseconds clock_offset{0};

Milliseconds read_clock() {
    if (clock_host) return clock_host->now();
    return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void follow(const Host* host) {
    const std::scoped_lock lock(clock_mutex);
    const auto ticks = read_clock() + clock_offset;
    clock_host = host;
    clock_offset = ticks - read_clock();
}

} // namespace

Milliseconds HostClock::now() {
    const std::scoped_lock lock(clock_mutex);
    return read_clock() + clock_offset;
}

HostClock::HostClock(const Host& host) {
    follow(&host);
}

HostClock::~HostClock() {
    follow(nullptr);
}

} // namespace platform

#pragma once

#include "platform/host/host.h"

namespace platform {

/// Makes the tick count follow a host's clock for as long as it lives.
class HostClock {
public:
    explicit HostClock(const Host& host);
    ~HostClock();
    HostClock(const HostClock&) = delete;
    HostClock& operator=(const HostClock&) = delete;

    /// The tick count, also while no HostClock lives.
    static Milliseconds now();
};

} // namespace platform

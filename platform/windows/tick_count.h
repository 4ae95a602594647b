#pragma once

#include "platform/windows/handles.h"

namespace platform {

/// Milliseconds from an arbitrary start; it wraps around. For any thread at any time: it follows
/// the host's clock while there is a device and this computer's otherwise, and never jumps.
DWORD GetTickCount();

class Host;

/// Makes the tick count follow a host's clock for as long as it lives.
class HostClock {
public:
    explicit HostClock(const Host& host);
    ~HostClock();
    HostClock(const HostClock&) = delete;
    HostClock& operator=(const HostClock&) = delete;
};

} // namespace platform

/*
 * Cuts the clock's count down to a DWORD, hence the wrap-around.
 */
#include "platform/windows/tick_count.h"

#include "platform/windows/internal/host_clock.h"

namespace platform {

DWORD GetTickCount() {
    return static_cast<DWORD>(HostClock::now().count());
}

} // namespace platform

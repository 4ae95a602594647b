#pragma once

#include "platform/windows/handles.h"

namespace platform {

/// Milliseconds from an arbitrary start; it wraps around. For any thread at any time: it follows
/// the host's clock while there is a device and this computer's otherwise, and never jumps.
DWORD GetTickCount();

} // namespace platform

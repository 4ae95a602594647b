#pragma once

#include "platform/windows/handles.h"

#include <string>

namespace platform {

/// What never changes about a window, and all that other threads and processes learn of it.
struct WindowIdentity {
    HWND handle{};
    HWND parent{};
    std::u16string class_name;
    bool top_level = true;
};

} // namespace platform

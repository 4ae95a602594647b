#pragma once

#include "platform/windows/handles.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    UINT flags = 0;
    UINT command = 0;
    HMENU sub_menu{};
    std::u16string text;
};

/// What an HMENU stands for.
using Menu = std::vector<MenuItem>;

} // namespace platform

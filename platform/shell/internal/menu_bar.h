#pragma once

#include "platform/windows/handles.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct BarButton {
    UINT command = 0;
    UINT state = 0;
    UINT style = 0;
    HMENU menu{};
    std::u16string caption;
};

/// What a bar's window stands for.
struct MenuBar {
    std::vector<BarButton> buttons;
    int back_key_override = 0; ///< SHMBOF_ flags.
    std::optional<int> highlighted;
};

} // namespace platform

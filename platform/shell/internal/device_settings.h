#pragma once

#include "platform/graphics/geometry.h"

namespace platform {

enum class DeviceKind {
    pocket_pc,         ///< Version 5: a touch screen and soft keys.
    pocket_pc_classic, ///< Version 4: a touch screen and a toolbar.
    smartphone,
};

struct DeviceSettings {
    DeviceKind kind = DeviceKind::pocket_pc;
    SIZE screen{240, 320};
};

} // namespace platform

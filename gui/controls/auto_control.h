#pragma once

#include "gui/core/control.h"

#include <memory>

namespace tessel {

/// Makes a control that a skin can declare without any code knowing of it: "Auto.Button",
/// "Auto.Frame", "Auto.Picture" or "Auto.Panel". Null for any other kind.
std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& parent,
                                             std::u16string_view name, ControlMode mode);

bool is_auto_kind(std::u16string_view kind);

} // namespace tessel

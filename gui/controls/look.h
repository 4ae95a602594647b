#pragma once

#include "gui/core/control.h"

namespace tessel {

/// How something looks in one state. A skin gives all three parts under one key.
struct ButtonLook {
    Picture picture;
    Font font;
    Color color;
};

struct ButtonLooks {
    ButtonLook normal;
    ButtonLook pressed;
    ButtonLook highlighted;
    ButtonLook disabled;
};

struct Alignment {
    HAlignment horizontal = HAlignment::center;
    VAlignment vertical = VAlignment::center;
};

/// Each part that the control's section lacks comes from the fallback.
ButtonLook read_look(const Control& control, std::u16string_view key,
                     const ButtonLook& fallback = {});

/// From prefix + "Normal", "Pressed", "Highlighted" and "Disabled"; the first fills in for the
/// rest.
ButtonLooks read_looks(const Control& control, const std::u16string& prefix = {});

/// From prefix + "HAlignment" and "VAlignment"; centred where those are missing or misspelt.
Alignment read_alignment(const Control& control, const std::u16string& prefix = {});

} // namespace tessel

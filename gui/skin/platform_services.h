#pragma once

#include "gui/paint/point.h"

// What the framework asks about the device. Skins are matched against it, forms placed by it.
namespace tessel {

bool is_smartphone();

/// True on Smartphone, and on Pocket PC from version 5 on.
bool uses_soft_keys();

Point get_screen_size();

struct WorkArea {
    Point origin;
    Point size;
};

enum class InputPanel { ignore, avoid };

/// The screen without its two bars, which is where forms go.
WorkArea get_workarea(InputPanel input_panel);

} // namespace tessel

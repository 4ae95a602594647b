#pragma once

#include "gui/skin/skin_format.h"

#include <string_view>

// How a skin fits this device and its screen.
namespace tessel {

/// "S" stands for Smartphone and "P" for Pocket PC. No letter at all suits both.
bool suits_device(std::u16string_view letters);

/// Whether the skin was drawn for this screen at some scale, or for any screen.
bool suits_screen(const SkinHeader& skin, Point screen);

/// From 1 to 4: the scale at which the skin fills the screen, or else leaves the least uncovered.
int choose_scale(const SkinHeader& skin, Point screen);

} // namespace tessel

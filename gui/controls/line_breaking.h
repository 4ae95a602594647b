#pragma once

#include "gui/paint/font.h"

#include <string_view>
#include <vector>

namespace tessel {

/// Breaks a text into at least one line, at the last space or control character that keeps a line
/// within `width`, and always at a line feed or the two characters `\n`. What stands at a break
/// is dropped. A word that is too wide gets a line to itself.
std::vector<std::u16string_view> break_into_lines(std::u16string_view text, const Font& font,
                                                  int width);

} // namespace tessel

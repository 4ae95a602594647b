#pragma once

#include "tools/skin_compiler/skin.h"

#include <string>

namespace skin_compiler {

/// Renders an SVG drawing at every scale into `files`: "name.png" and "name_x2.png" to
/// "name_x4.png", each with an alpha map "…_8.png" unless it is opaque. Gives its size at scale 1.
tessel::Point render_drawing(const std::string& svg, const std::string& name, const Place& place,
                             Files& files);

} // namespace skin_compiler

#pragma once

#include "tools/skin_compiler/skin.h"

namespace skin_compiler {

/// Lays a skin out as the program reads it. Fails at the first name or picture that has no room.
Bytes write_skin(const Skin& skin);

} // namespace skin_compiler

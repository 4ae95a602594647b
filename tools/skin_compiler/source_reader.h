#pragma once

#include "tools/skin_compiler/element.h"
#include "tools/skin_compiler/skin.h"

namespace skin_compiler {

/// Works out the skin that a source's root element describes.
Skin read_skin(const Element& root);

} // namespace skin_compiler

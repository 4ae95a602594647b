#pragma once

#include "tools/skin_compiler/mistake.h"

#include <filesystem>
#include <string>

namespace skin_compiler {

/// Compiles a source, which docs/skins.md describes, into the file `output` and the picture files
/// beside it. Throws a Mistake, before anything is written, when the source has one.
/// `source_path` names the source in messages, and is where the paths inside it count from.
void compile(const std::string& source, const std::filesystem::path& source_path,
             const std::filesystem::path& output);

} // namespace skin_compiler

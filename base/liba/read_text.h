#pragma once

#include "base/liba/resource.h"

#include <string>
#include <variant>

namespace liba {

/// Reads at most `maximum` bytes from the reader's position. An even number of bytes that starts
/// with FF FE is UTF-16LE, and comes back without that mark; all else is 8-bit text. A read that
/// comes up short gives an empty text.
std::variant<std::string, std::u16string> read_text_bytes(ResourceReader& reader, int maximum);

/// The same, with 8-bit text widened from the ANSI code page.
std::u16string read_text(ResourceReader& reader, int maximum);

} // namespace liba

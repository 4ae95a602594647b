#pragma once

#include <string>
#include <string_view>

// The device's ANSI code page is Windows-1252: one byte is always one character.
namespace platform {

std::u16string from_ansi(std::string_view bytes);

/// A character that the code page lacks becomes '?'.
std::string to_ansi(std::u16string_view text);

} // namespace platform

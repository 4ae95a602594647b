#pragma once

#include "platform/text/unicode.h"

#include <optional>
#include <string>
#include <string_view>

namespace liba {

std::string format_number(int value);
std::string format_number(long value);
/// With six decimals.
std::string format_number(double value);

/// Between wide text and the ANSI code page, one byte for each character.
std::u16string widen(std::string_view text);
std::string narrow(std::u16string_view text);

using platform::to_lower;
using platform::to_upper;

inline bool starts_with(std::u16string_view text, std::u16string_view prefix) {
    return text.starts_with(prefix);
}

std::u16string_view skip_whitespace(std::u16string_view text);

/// Takes everything before the first white space off the text.
std::u16string_view read_token(std::u16string_view& text);

/// Reads white space, a sign and decimal digits, and gives the text after them; nothing when
/// there is no digit. Too many digits wrap around. `value` is left alone when the text ends
/// before a digit could start, and is 0 when something else stands there.
std::optional<std::u16string_view> parse_int(std::u16string_view text, int& value);

bool convert(std::string_view text, std::u16string& result);
bool convert(std::u16string_view text, std::string& result);
bool convert(std::u16string_view text, std::u16string& result);
bool convert(std::u16string_view text, int& result);

/// Appending, for chains like `text << u"id=" << 5`. Say `using liba::operator<<` first.
std::u16string& operator<<(std::u16string& text, std::u16string_view tail);
std::u16string& operator<<(std::u16string& text, std::string_view tail);
std::u16string& operator<<(std::u16string& text, int number);
std::string& operator<<(std::string& text, int number);

/// A NaN comes back unchanged.
constexpr double clamp(double x, double low, double high) {
    if (x < low) return low;
    return x > high ? high : x;
}

} // namespace liba

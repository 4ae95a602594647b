#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr char32_t replacement_character = 0xFFFD;

constexpr bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Takes the first character off a text that is not empty. Half a pair comes back as it is.
char32_t take_code_point(std::u16string_view& text);

void append_code_point(std::u16string& text, char32_t code_point);

/// Half a surrogate pair becomes the replacement character.
std::string to_utf8(std::u16string_view text);

/// Nothing when the bytes are not valid UTF-8.
std::optional<std::u16string> from_utf8(std::string_view bytes);

/// Case mapping covers all of Unicode whatever the user's locale, and keeps the length.
std::u16string to_lower(std::u16string_view text);
std::u16string to_upper(std::u16string_view text);

bool equal_ignoring_case(std::u16string_view a, std::u16string_view b);

bool is_space(char16_t character);

} // namespace platform

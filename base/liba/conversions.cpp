/*
 * Converts between numbers, wide text and ANSI text. The convert() overloads share one shape, so
 * that callers can pick the target by its type, and the appending operators bring numbers and
 * narrow text into the target's form first.
 */
#include "base/liba/conversions.h"

#include "platform/text/code_page.h"

#include <algorithm>
#include <cstdint>

namespace liba {

std::string format_number(int value) {
    return std::to_string(value);
}

std::string format_number(long value) {
    return std::to_string(value);
}

std::string format_number(double value) {
    return std::to_string(value);
}

std::u16string widen(std::string_view text) {
    return platform::from_ansi(text);
}

std::string narrow(std::u16string_view text) {
    return platform::to_ansi(text);
}

std::u16string_view skip_whitespace(std::u16string_view text) {
    return {std::ranges::find_if_not(text, platform::is_space), text.end()};
}

std::u16string_view read_token(std::u16string_view& text) {
    const std::u16string_view token(text.begin(), std::ranges::find_if(text, platform::is_space));
    // The white space stays in front: "ab cd" gives "ab" and leaves " cd". Without
    // skip_whitespace() in between, the next call gives an empty token and makes no progress.
    text.remove_prefix(token.size());
    return token;
}

std::optional<std::u16string_view> parse_int(std::u16string_view text, int& value) {
    text = skip_whitespace(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    const std::u16string_view digits = text.substr(0, text.find_first_not_of(u"0123456789"));
    // Unsigned, so that too many digits wrap around instead of overflowing an int: "4294967297"
    // gives 1.
    std::uint32_t magnitude = 0;
    for (const char16_t digit : digits)
        magnitude = magnitude * 10 + (digit - u'0');
    // Negated while unsigned, so "-2147483648" works too: its magnitude does not fit an int, but
    // the wrapped result does.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    if (digits.empty()) return std::nullopt;
    return text.substr(digits.size());
}

bool convert(std::string_view text, std::u16string& result) {
    result = widen(text);
    return true;
}

bool convert(std::u16string_view text, std::string& result) {
    result = narrow(text);
    return true;
}

bool convert(std::u16string_view text, std::u16string& result) {
    result = text;
    return true;
}

bool convert(std::u16string_view text, int& result) {
    // Text after the digits is no failure: "12ab" gives 12 and true.
    return parse_int(text, result).has_value();
}

std::u16string& operator<<(std::u16string& text, std::u16string_view tail) {
    return text += tail;
}

std::u16string& operator<<(std::u16string& text, std::string_view tail) {
    return text += widen(tail);
}

std::u16string& operator<<(std::u16string& text, int number) {
    return text << format_number(number);
}

std::string& operator<<(std::string& text, int number) {
    return text += format_number(number);
}

} // namespace liba

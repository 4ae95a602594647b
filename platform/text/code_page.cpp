/*
 * Converts between Windows-1252 bytes and UTF-16, one unit for one byte in both directions, with a
 * table for the 32 bytes from 0x80 on and equal numbers for the others.
 */
#include "platform/text/code_page.h"

#include <algorithm>

namespace platform {
namespace {

// The only bytes whose character has another number. Five of them are unassigned and keep theirs.
constexpr unsigned first_special = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

char16_t decode(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // Below 0x80 the unsigned subtraction wraps to a huge index, so one comparison sends both ends
    // of the range past the table.
    const unsigned index = code - first_special;
    return index < specials.size() ? specials[index] : code;
}

char encode(char16_t character) {
    const auto low_byte = static_cast<char>(character);
    // The low byte alone is not proof: U+0141 has the low byte of "A" and ends as '?', while
    // U+20AC fails here but is found at index 0 and becomes 0x80.
    if (decode(low_byte) == character) return low_byte;
    const std::size_t index = specials.find(character);
    return index == specials.npos ? '?' : static_cast<char>(first_special + index);
}

} // namespace

std::u16string from_ansi(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), decode);
    return text;
}

std::string to_ansi(std::u16string_view text) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), encode);
    return bytes;
}

} // namespace platform

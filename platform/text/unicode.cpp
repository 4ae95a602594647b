/*
 * Converts between UTF-16 and UTF-8 and maps case, working one code point at a time. The take
 * functions remove what they read from the front of a view, which must not be empty, and their
 * callers loop until nothing is left. Decoding UTF-8 is strict and fails as a whole, whereas
 * encoding replaces half a surrogate pair and always gives a result. Case and space tests share
 * one C library locale.
 */
#include "platform/text/unicode.h"

#include <clocale>
#include <cwctype>

namespace platform {
namespace {

constexpr char32_t first_astral = 0x10000;
constexpr char32_t last_code_point = 0x10FFFF;

/// By the number of bytes that follow the first one.
struct Utf8Form {
    // A first byte belongs to a form when its bits outside payload_mask equal lead. A code point
    // below smallest would have fitted a shorter form.
    unsigned lead;
    unsigned payload_mask;
    char32_t smallest;
};
constexpr Utf8Form utf8_forms[] = {
    {0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, first_astral}};

bool is_surrogate(char32_t unit) {
    return is_high_surrogate(unit) || is_low_surrogate(unit);
}

// Leaves the view untouched on failure. For the bytes C3 A9 the second form matches: the payload
// 3, shifted by six and joined with 0x29, gives U+00E9.
std::optional<char32_t> take_utf8(std::string_view& bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    std::size_t length = 0;
    for (const Utf8Form& form : utf8_forms) {
        ++length;
        if ((first & ~form.payload_mask) != form.lead) continue;
        if (bytes.size() < length) break;
        char32_t code_point = first & form.payload_mask;
        for (const char byte : bytes.substr(1, length - 1)) {
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            code_point = code_point << 6 | (byte & 0x3F);
        }
        // Refuses overlong forms, such as C0 80 for zero, so that each character has a single
        // spelling in bytes.
        if (code_point < form.smallest || code_point > last_code_point) break;
        if (is_surrogate(code_point)) break;
        bytes.remove_prefix(length);
        return code_point;
    }
    return std::nullopt;
}

/// The C library's tables for all of Unicode or, on a system that has none, for ASCII.
locale_t unicode_locale() {
    // Made once, on first use, and kept for the rest of the process; the initialisation of a local
    // static is thread-safe.
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "en_US.UTF-8"})
            if (const locale_t found = newlocale(LC_CTYPE_MASK, name, nullptr)) return found;
        return newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// Each code point maps to exactly one other, so a change that needs two letters, such as ß to SS,
// cannot happen.
std::u16string map_case(std::u16string_view text, wint_t (*map)(wint_t, locale_t)) {
    const locale_t locale = unicode_locale();
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty())
        append_code_point(result, map(take_code_point(text), locale));
    return result;
}

} // namespace

char32_t take_code_point(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    // Half a pair without its partner is returned as it is, and the caller decides what to do with
    // it.
    if (!is_high_surrogate(first) || text.empty() || !is_low_surrogate(text.front())) return first;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00, for example, gives 0x3D << 10 | 0x200, which is 0xF600, and with 0x10000 added
    // U+1F600.
    return first_astral + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

void append_code_point(std::u16string& text, char32_t code_point) {
    if (code_point < first_astral) {
        text += static_cast<char16_t>(code_point);
        return;
    }
    text += static_cast<char16_t>(0xD800 | (code_point - first_astral) >> 10);
    text += static_cast<char16_t>(0xDC00 | (code_point & 0x3FF));
}

std::string to_utf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        char32_t code_point = take_code_point(text);
        if (is_surrogate(code_point)) code_point = replacement_character;
        int following = 3;
        // Ends at index 0 at the latest, where smallest is 0. U+20AC stops at 2 and is written as
        // E2 82 AC.
        while (code_point < utf8_forms[following].smallest)
            --following;
        bytes += static_cast<char>(utf8_forms[following].lead | code_point >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (code_point >> 6 * following & 0x3F));
    }
    return bytes;
}

std::optional<std::u16string> from_utf8(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto code_point = take_utf8(bytes);
        if (!code_point) return std::nullopt;
        append_code_point(text, *code_point);
    }
    return text;
}

std::u16string to_lower(std::u16string_view text) {
    return map_case(text, towlower_l);
}

std::u16string to_upper(std::u16string_view text) {
    return map_case(text, towupper_l);
}

bool equal_ignoring_case(std::u16string_view a, std::u16string_view b) {
    // Lengths are compared in UTF-16 units before any case is mapped, and equal texts are settled
    // without building two lower-case copies.
    return a.size() == b.size() && (a == b || to_lower(a) == to_lower(b));
}

// Sees one UTF-16 unit, so a character beyond U+FFFF cannot be tested as a whole.
bool is_space(char16_t character) {
    return iswspace_l(character, unicode_locale()) != 0;
}

} // namespace platform

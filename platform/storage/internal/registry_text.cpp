/*
 * Keeps a registry file as lines grouped into sections, so that set() replaces only the lines of
 * one value and to_string() returns the others with their text unchanged. The constructor cuts the
 * text into lines, and add_line() files each under the latest key, with a parsed name and value if
 * it has them. Comments and damaged lines remain as mere text. sections_ must never be empty,
 * because add_line() appends to its last element even before any key has come.
 */
#include "platform/storage/internal/registry_text.h"

#include "platform/text/unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace platform {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view dword_prefix = "dword:";
constexpr std::size_t escape_digits = 4;

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // For nothing but blanks, min() turns npos into the full length and the text becomes empty;
    // below, npos + 1 wraps to 0 and it stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<std::uint32_t> parse_hex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // The digits must fill the whole text: an empty one, a trailing character or more than 32 bits
    // gives no value.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return value;
}

std::string format_hex(std::uint32_t value, int digits) {
    // Room for eight digits and the closing null.
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

std::string quote(std::u16string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const std::u16string_view before = text;
        const char32_t character = take_code_point(text);
        // A raw line break would split the entry, and UTF-8 has no form for half a surrogate pair.
        // Such units are written as four hex digits: a line feed becomes \x000a.
        if (character < U' ' || is_high_surrogate(character) || is_low_surrogate(character)) {
            quoted += "\\x" + format_hex(character, escape_digits);
            continue;
        }
        if (character == U'\\' || character == U'"') quoted += '\\';
        // take_code_point has shortened text, so the difference in size is the one or two units
        // that this character took.
        quoted += to_utf8(before.substr(0, before.size() - text.size()));
    }
    return quoted + '"';
}

/// Takes off what follows a backslash. A backslash that starts no escape stands for itself.
char16_t take_escape(std::string_view& text) {
    if (text.starts_with('\\') || text.starts_with('"')) {
        const char escaped = text.front();
        text.remove_prefix(1);
        return escaped;
    }
    // The x and its four digits need five characters, so in "\x1" the backslash stands for itself.
    if (text.starts_with('x') && text.size() > escape_digits) {
        if (const auto unit = parse_hex(text.substr(1, escape_digits))) {
            text.remove_prefix(1 + escape_digits);
            return static_cast<char16_t>(*unit);
        }
    }
    // Nothing is taken off here: "\new" reads as a backslash, and "new" follows as plain text.
    return u'\\';
}

std::optional<std::u16string> take_quoted(std::string_view& text) {
    if (!text.starts_with('"')) return std::nullopt;
    text.remove_prefix(1);
    std::u16string result;
    while (true) {
        const std::size_t special = text.find_first_of("\\\"");
        const auto plain = from_utf8(text.substr(0, special));
        // Without a closing quote, or with broken UTF-8, the whole string is void.
        if (special == text.npos || !plain) return std::nullopt;
        result += *plain;
        const bool closed = text[special] == '"';
        text.remove_prefix(special + 1);
        if (closed) return result;
        result += take_escape(text);
    }
}

std::optional<RegistryValue> parse_value(std::string_view text) {
    if (!text.starts_with('=')) return std::nullopt;
    text = trim(text.substr(1));
    if (text.starts_with(dword_prefix)) return parse_hex(text.substr(dword_prefix.size()));
    auto quoted = take_quoted(text);
    // Text after the closing quote spoils the value.
    return text.empty() ? std::move(quoted) : std::nullopt;
}

std::string format_value(const RegistryValue& value) {
    if (const auto* text = std::get_if<std::u16string>(&value)) return quote(*text);
    // The number 26 is written as dword:0000001a.
    return std::string(dword_prefix) + format_hex(std::get<std::uint32_t>(value), 8);
}

} // namespace

bool RegistryText::Line::sets(std::u16string_view wanted) const {
    // A line whose value could not be parsed counts as not setting its name, so get() passes over
    // it and set() leaves it in place.
    return value && equal_ignoring_case(name, wanted);
}

bool RegistryText::Section::is(std::u16string_view wanted) const {
    return key && equal_ignoring_case(*key, wanted);
}

RegistryText::RegistryText(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line break, and then there is one character less to remove.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        add_line(line);
    }
}

void RegistryText::add_line(std::string_view text) {
    Line line{std::string(text)};
    std::string_view rest = trim(text);
    if (rest.starts_with('[')) {
        // A damaged key starts a section too: its values must not count for the key before it.
        sections_.push_back(
            {rest.ends_with(']') ? from_utf8(rest.substr(1, rest.size() - 2)) : std::nullopt});
    } else if (auto name = take_quoted(rest)) {
        line.name = std::move(*name);
        line.value = parse_value(trim(rest));
    }
    // A key's own line thus becomes the first line of its section, which set() relies on.
    sections_.back().lines.push_back(std::move(line));
}

bool RegistryText::has_key(std::u16string_view key) const {
    return std::ranges::any_of(sections_, [&](const Section& section) { return section.is(key); });
}

std::optional<RegistryValue> RegistryText::get(std::u16string_view key,
                                               std::u16string_view name) const {
    // The last one holds, so that a person can simply append to the file.
    std::optional<RegistryValue> value;
    for (const Section& section : sections_) {
        if (!section.is(key)) continue;
        for (const Line& line : section.lines)
            if (line.sets(name)) value = line.value;
    }
    return value;
}

bool RegistryText::add_key(std::u16string_view key) {
    if (has_key(key)) return true;
    const std::string bytes = to_utf8(key);
    // Refuses a key that would not read back the same, such as one with a line break or half a
    // surrogate pair.
    if (key.find(u'\n') != key.npos || from_utf8(bytes) != key) return false;
    if (!sections_.back().lines.empty()) add_line("");
    add_line('[' + bytes + ']');
    return true;
}

bool RegistryText::set(std::u16string_view key, std::u16string_view name,
                       const RegistryValue& value) {
    if (!add_key(key)) return false;
    std::vector<Line>* last = nullptr;
    for (Section& section : sections_) {
        if (!section.is(key)) continue;
        // The value goes from every section of this key, so no older duplicate remains beside the
        // new one.
        std::erase_if(section.lines, [&](const Line& line) { return line.sets(name); });
        last = &section.lines;
    }
    // add_key() made sure that a section matched, so last is set. Index 0 is the key's own line,
    // and the new value goes right below it.
    last->insert(last->begin() + 1,
                 {quote(name) + '=' + format_value(value), std::u16string(name), value});
    return true;
}

std::string RegistryText::to_string() const {
    std::string text;
    for (const Section& section : sections_)
        for (const Line& line : section.lines)
            text += line.text + '\n';
    // Each line gets a line break, even a last one that was read without it.
    return text;
}

} // namespace platform

#include "gui/controls/line_breaking.h"

namespace tessel {

namespace {

/// A language file has one text to a line, so this is how it writes a line feed.
constexpr std::u16string_view line_separator = u"\\n";

/// 0 unless the text begins with a break.
std::size_t forced_break_length(std::u16string_view text) {
    if (text.starts_with(u'\n')) return 1;
    return text.starts_with(line_separator) ? line_separator.size() : 0;
}

} // namespace

std::vector<std::u16string_view> break_into_lines(std::u16string_view text, const Font& font,
                                                  int width) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    std::size_t last_space = 0;
    const auto pending = [&](std::size_t end) { return text.substr(start, end - start); };
    const auto end_line = [&](std::size_t end, std::size_t dropped) {
        lines.push_back(pending(end));
        start = end + dropped;
    };
    const auto end_word = [&](std::size_t end) {
        if (last_space > start && font.measure(pending(end)).x > width) end_line(last_space, 1);
        last_space = end;
    };

    for (std::size_t i = 0; i < text.size();) {
        const std::size_t forced = forced_break_length(text.substr(i));
        if (forced > 0 || text[i] <= u' ') end_word(i);
        if (forced > 0) end_line(i, forced);
        i += forced > 0 ? forced : 1;
    }
    end_word(text.size());
    end_line(text.size(), 0);
    return lines;
}

} // namespace tessel

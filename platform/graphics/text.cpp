/*
 * Manages font handles and lays out text with the fonts behind them. DrawTextW breaks the text
 * into lines with the selected font, then either measures them or has draw_lines() align, shorten
 * and draw them. The lines are views into the caller's text, so they must not outlive the call.
 * Positions are computed in 64 bits and saturated at the end.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/internal/handle_table.h"
#include "platform/graphics/internal/sized_font.h"
#include "platform/text/unicode.h"

namespace platform {
namespace {

using Fonts = HandleTable<HFONT, SizedFont>;
using Lines = std::vector<std::u16string_view>;

constexpr int max_font_height = 512;
constexpr std::u16string_view ellipsis = u"…";

SizedFont& font_of(const DeviceContext& context) {
    static SizedFont system_font{{.lfFaceName = u"Tahoma"}};
    SizedFont* const selected = find_object(context.font);
    return selected ? *selected : system_font;
}

/// Takes as much of a paragraph as goes on one line, and at least one character.
std::u16string_view take_wrapped_line(std::u16string_view& paragraph, SizedFont& font, int width) {
    const std::u16string_view text = paragraph;
    std::size_t length = font.fitting_length(text, width);
    if (length < text.size()) {
        // The search includes the character just after the fitting part: if "ab" of "ab cd" fits,
        // the space at 2 ends the line. A space at 0 would leave the line empty, so it does not
        // count.
        const std::size_t space = text.rfind(u' ', length);
        if (space != std::u16string_view::npos && space > 0) length = space;
    }
    paragraph.remove_prefix(length);
    // Without this step a width too small for one character would keep break_into_lines() looping
    // forever.
    if (length == 0 && !paragraph.empty()) take_code_point(paragraph);

    const std::u16string_view line = text.substr(0, text.size() - paragraph.size());
    while (paragraph.starts_with(u' '))
        paragraph.remove_prefix(1);
    return line;
}

Lines break_into_lines(std::u16string_view text, SizedFont& font, int width, unsigned format) {
    if (format & DT_SINGLELINE) return {text};

    Lines lines;
    // Both loops run at least once, so empty text and blank paragraphs give a line: "a\r\n\r\nb"
    // gives three, while a line end at the very end adds none.
    do {
        std::u16string_view paragraph = text.substr(0, text.find_first_of(u"\r\n"));
        text.remove_prefix(paragraph.size());
        if (text.starts_with(u'\r')) text.remove_prefix(1);
        if (text.starts_with(u'\n')) text.remove_prefix(1);
        do {
            lines.push_back(format & DT_WORDBREAK ? take_wrapped_line(paragraph, font, width)
                                                  : std::exchange(paragraph, {}));
        } while (!paragraph.empty());
    } while (!text.empty());
    return lines;
}

/// Where something starts that is aligned between `low` and `high`.
std::int64_t align(std::int64_t low, std::int64_t high, int length, bool centred, bool at_end) {
    // A length beyond the space sticks out on both sides: 14 between 0 and 10 starts at -2.
    if (centred) return low + (high - low - length) / 2;
    return at_end ? high - length : low;
}

void draw_lines(const DeviceContext& context, const Lines& lines, const RECT& rect,
                unsigned format) {
    const PixelView view = context.drawable().within(rect);
    if (view.bounds.empty()) return;

    SizedFont& font = font_of(context);
    const int line_height = font.line_height();
    std::int64_t y = rect.top;
    if (format & DT_SINGLELINE)
        y = align(rect.top, rect.bottom, line_height, format & DT_VCENTER, format & DT_BOTTOM);

    for (std::u16string_view line : lines) {
        // Declared outside the condition because the line becomes a view into it.
        std::u16string shortened;
        if (format & DT_END_ELLIPSIS && font.width(line) > rect.width()) {
            // If the ellipsis alone is wider than the rectangle, the width left is negative, the
            // fitting length is 0 and the ellipsis stands by itself.
            shortened =
                line.substr(0, font.fitting_length(line, rect.width() - font.width(ellipsis)));
            line = shortened.append(ellipsis);
        }
        const std::int64_t x =
            align(rect.left, rect.right, font.width(line), format & DT_CENTER, format & DT_RIGHT);
        font.draw(view, {saturate(x), saturate(y)}, line, to_pixel(context.text_color));
        y += line_height;
    }
}

} // namespace

HFONT CreateFontIndirectW(const LOGFONTW& description) {
    // Widened first, since the absolute value of the lowest int does not fit an int. 512 and -512
    // pass, 513 does not.
    if (std::abs(std::int64_t{description.lfHeight}) > max_font_height) return {};
    return Fonts::instance().add(description);
}

SizedFont* find_object(HFONT font) {
    return Fonts::instance().find(font);
}

bool DeleteObject(HFONT font) {
    return Fonts::instance().remove(font);
}

std::optional<LOGFONTW> GetObjectW(HFONT font) {
    const SizedFont* const found = find_object(font);
    if (!found) return std::nullopt;
    // The height is the one requested, even where SizedFont settled on a smaller size.
    return found->description();
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    DeviceContext* const context = find_object(dc);
    return context ? std::exchange(context->text_color, color) : COLORREF{};
}

int DrawTextW(HDC dc, std::u16string_view text, RECT& rect, unsigned format) {
    const DeviceContext* const context = find_object(dc);
    if (!context) return 0;

    SizedFont& font = font_of(*context);
    const Lines lines = break_into_lines(text, font, rect.width(), format);
    const int height = saturate(std::ssize(lines) * font.line_height());
    // Measuring keeps the left and top and takes full line widths, so DT_END_ELLIPSIS has no
    // effect here and the right edge may move outwards.
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const std::u16string_view line : lines)
            width = std::max(width, font.width(line));
        rect.right = saturate(std::int64_t{rect.left} + width);
        rect.bottom = saturate(std::int64_t{rect.top} + height);
    } else {
        draw_lines(*context, lines, rect, format);
    }
    // This counts all the lines, including those clipped away below the rectangle.
    return height;
}

} // namespace platform

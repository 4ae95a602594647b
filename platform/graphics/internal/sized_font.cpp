/*
 * Measures and draws single lines of text at one pixel size, keeping advances and glyph images so
 * that a repeated character need not go back to the font library. Measuring and drawing add up the
 * same advances, so positions agree with widths. The size and line metrics are set when typeface()
 * first runs, so it has to come before any use of them.
 */
#include "platform/graphics/internal/sized_font.h"

#include "platform/text/unicode.h"

namespace platform {
namespace {

constexpr int system_font_size = 12;
constexpr std::size_t max_image_bytes = 512 << 10;

/// How far a glyph may reach beyond its advance, in character heights.
constexpr int max_overhang = 2;

// Control characters sort below the space, so a tab or a line end becomes one.
char32_t take_printable(std::u16string_view& text) {
    return std::max(take_code_point(text), U' ');
}

void draw_glyph(const PixelView& view, POINT pen, const GlyphImage& glyph, Pixel color) {
    const int left = pen.x + glyph.left;
    const int top = pen.y + glyph.top;
    const RECT area =
        intersection(view.bounds, {left, top, left + glyph.width, top + glyph.height});
    if (area.empty()) return;

    for (int y = area.top; y < area.bottom; ++y) {
        // The image's stride is its width, and clipped columns are skipped: with left at -3 and
        // the area starting at 0, a row starts at its fourth value.
        const std::uint8_t* coverage = &glyph.coverage[(y - top) * glyph.width + area.left - left];
        for (Pixel& pixel : view.run(area.left, y, area.width())) {
            // Full coverage has to give the colour exactly: 255 becomes 256.
            pixel = mix(pixel, color, *coverage + (*coverage >> 7));
            ++coverage;
        }
    }
}

} // namespace

Typeface& SizedFont::typeface() {
    if (typeface_) return *typeface_;

    typeface_ = Typeface::get({.family = to_utf8(description_.lfFaceName),
                               .bold = description_.lfWeight >= FW_BOLD,
                               .italic = description_.lfItalic});
    const int height = description_.lfHeight;
    size_ = height == 0 ? system_font_size : std::abs(height);
    metrics_ = typeface_->line_metrics(size_);
    // If a height of 16 gives a line of 19 pixels, the size drops until the line fits or the size
    // is 1.
    while (height > 0 && size_ > 1 && metrics_.ascent + metrics_.descent > height)
        metrics_ = typeface_->line_metrics(--size_);
    return *typeface_;
}

int SizedFont::line_height() {
    typeface();
    return metrics_.ascent + metrics_.descent;
}

int SizedFont::advance(char32_t character) {
    const auto [entry, is_new] = advances_.try_emplace(character);
    // typeface() is evaluated before the arguments, so size_ is set by the time it is read.
    if (is_new) entry->second = typeface().advance(character, size_);
    return entry->second;
}

const GlyphImage& SizedFont::image(char32_t character) {
    // Clearing comes before the lookup so that the image returned below survives; the total may
    // pass the limit by one image.
    if (image_bytes_ > max_image_bytes) {
        images_.clear();
        image_bytes_ = 0;
    }
    const auto [entry, is_new] = images_.try_emplace(character);
    if (is_new) {
        entry->second = typeface().render(character, size_);
        image_bytes_ += entry->second.coverage.size();
    }
    return entry->second;
}

int SizedFont::width(std::u16string_view text) {
    std::int64_t total = 0;
    while (!text.empty())
        total += advance(take_printable(text));
    return saturate(total);
}

std::size_t SizedFont::fitting_length(std::u16string_view text, int width) {
    std::int64_t room = width;
    for (std::u16string_view rest = text; !rest.empty();) {
        // With advances of 5 and a width of 12, the room goes 7, 2, -3, and the length noted
        // before the third character, 2, is returned.
        const std::size_t length = text.size() - rest.size();
        room -= advance(take_printable(rest));
        if (room < 0) return length;
    }
    return text.size();
}

void SizedFont::draw(const PixelView& view, POINT corner, std::u16string_view text, Pixel color) {
    typeface();
    const int reach = max_overhang * size_;
    const RECT& bounds = view.bounds;
    if (bounds.empty() || corner.y < bounds.top - reach || corner.y > bounds.bottom + reach) return;

    POINT pen{corner.x, corner.y + metrics_.ascent};
    while (!text.empty() && pen.x < bounds.right + reach) {
        const char32_t character = take_printable(text);
        const int next_x = pen.x + advance(character);
        if (next_x > bounds.left - reach) draw_glyph(view, pen, image(character), color);
        pen.x = next_x;
    }

    if (description_.lfUnderline) {
        // At size 28 the underline is 2 pixels thick and starts 2 below the baseline. If the loop
        // stopped early, pen.x is already past the right bound.
        const int thickness = std::max(size_ / 14, 1);
        view.within({corner.x, pen.y + thickness, pen.x, pen.y + 2 * thickness}).fill(color);
    }
}

} // namespace platform

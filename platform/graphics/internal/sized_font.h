#pragma once

#include "platform/graphics/internal/device_context.h"
#include "platform/graphics/internal/typeface.h"
#include "platform/graphics/text.h"

#include <unordered_map>

namespace platform {

/// A typeface at one size, which remembers each character once it has measured or drawn it.
/// All its texts are single lines.
class SizedFont {
public:
    explicit SizedFont(LOGFONTW description) : description_(std::move(description)) {}

    const LOGFONTW& description() const { return description_; }

    int line_height();
    int width(std::u16string_view text);

    /// The length of the longest start of the text, in whole characters, that fits a width.
    std::size_t fitting_length(std::u16string_view text, int width);

    /// `corner` is the top left of the line.
    void draw(const PixelView& view, POINT corner, std::u16string_view text, Pixel color);

private:
    /// Finds the typeface at the first use.
    Typeface& typeface();
    int advance(char32_t character);
    /// Good until the next call.
    const GlyphImage& image(char32_t character);

    LOGFONTW description_;
    std::shared_ptr<Typeface> typeface_;
    int size_ = 0;
    LineMetrics metrics_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, GlyphImage> images_;
    std::size_t image_bytes_ = 0;
};

} // namespace platform

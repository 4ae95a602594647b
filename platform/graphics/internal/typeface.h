#pragma once

#include "platform/closer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

struct FontLibraries;

struct FontStyle {
    std::string family;
    bool bold = false;
    bool italic = false;

    friend bool operator<(const FontStyle& a, const FontStyle& b) {
        return std::tie(a.family, a.bold, a.italic) < std::tie(b.family, b.bold, b.italic);
    }
};

/// How much of each pixel a character covers, 0 to 255, placed relative to the pen.
struct GlyphImage {
    int left = 0;
    int top = 0; ///< Negative above the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
};

/// The installed font that comes closest to a style, backed by the others for the characters
/// that it lacks. Sizes are character heights in pixels. With no font at all, text is blank.
class Typeface {
public:
    /// The first call reads the computer's font configuration.
    static std::shared_ptr<Typeface> get(const FontStyle& style);

    Typeface(std::shared_ptr<FontLibraries> libraries, FontStyle style);

    LineMetrics line_metrics(int size);
    int advance(char32_t character, int size);
    GlyphImage render(char32_t character, int size);

private:
    using Face = std::unique_ptr<FT_FaceRec, Closer<FT_Done_Face>>;

    Face open(const FcPattern* font) const;
    FT_Face face_for(char32_t character);
    FT_GlyphSlot load(char32_t character, int size);

    std::shared_ptr<FontLibraries> libraries_;
    FontStyle style_;
    std::unique_ptr<FcPattern, Closer<FcPatternDestroy>> request_;
    Face best_;
    /// Ranking every installed font is slow, so it waits for a character that `best_` lacks.
    std::unique_ptr<FcFontSet, Closer<FcFontSetDestroy>> ranking_;
    std::map<const FcPattern*, Face> fallbacks_;
};

} // namespace platform

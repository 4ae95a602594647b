/*
 * Finds installed fonts through fontconfig and turns characters into advances and coverage images
 * through FreeType. Measuring and rendering share one path: face_for() picks a face, load() sizes
 * it and adds a missing bold or slant, and the caller reads the face's glyph slot before another
 * load overwrites it. Typefaces in use are shared by style, and each holds on to the libraries
 * that its faces depend on.
 */
#include "platform/graphics/internal/typeface.h"

#include <algorithm>
#include <span>

#include FT_SYNTHESIS_H

namespace platform {

struct FontLibraries {
    FontLibraries() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) freetype.reset(library);
    }

    std::unique_ptr<FcConfig, Closer<FcConfigDestroy>> config{FcInitLoadConfigAndFonts()};
    std::unique_ptr<FT_LibraryRec_, Closer<FT_Done_FreeType>> freetype;
};

namespace {

/// FreeType counts in 64ths of a pixel.
int to_pixels(FT_Pos length) {
    // Adding half a pixel rounds to the nearest: 95 gives 1 and 96 gives 2.
    return static_cast<int>((length + 32) >> 6);
}

bool set_size(FT_Face face, int size) {
    // Several sizes share a face, so its current size is checked at each load. A null face, as
    // when no font was found, gives false.
    return face && (face->size->metrics.y_ppem == size || FT_Set_Pixel_Sizes(face, 0, size) == 0);
}

bool offers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    // The pattern lists its characters, so no font file is opened; the set still belongs to the
    // pattern and is not freed here.
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

std::shared_ptr<Typeface> Typeface::get(const FontStyle& style) {
    static const auto libraries = std::make_shared<FontLibraries>();
    static std::map<FontStyle, std::weak_ptr<Typeface>> in_use;

    // The map holds weak pointers, so a typeface goes with its last user, and its expired entry is
    // removed at the next call.
    std::erase_if(in_use, [](const auto& entry) { return entry.second.expired(); });
    auto typeface = in_use[style].lock();
    if (!typeface) in_use[style] = typeface = std::make_shared<Typeface>(libraries, style);
    return typeface;
}

Typeface::Typeface(std::shared_ptr<FontLibraries> libraries, FontStyle style)
    : libraries_(std::move(libraries)), style_(std::move(style)), request_(FcPatternCreate()) {
    FcPattern* const request = request_.get();
    // Skins are laid out with DejaVu Sans, so a missing face becomes that on every computer.
    for (const char* family : {style_.family.c_str(), "DejaVu Sans"})
        FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(request, FC_WEIGHT, style_.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request, FC_SLANT, style_.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(request, FC_SCALABLE, FcTrue);
    // Fontconfig needs both substitutions before a match or a sort. The request is kept because
    // face_for() sorts with it later.
    FcConfigSubstitute(libraries_->config.get(), request, FcMatchPattern);
    FcDefaultSubstitute(request);

    FcResult result{};
    const decltype(request_) match{FcFontMatch(libraries_->config.get(), request, &result)};
    if (match) best_ = open(match.get());
}

Typeface::Face Typeface::open(const FcPattern* font) const {
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face opened = nullptr;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FT_New_Face(libraries_->freetype.get(), reinterpret_cast<const char*>(file), index,
                    &opened) != 0)
        return nullptr;
    // From here the face closes itself, also when it is turned down for not being scalable.
    Face face{opened};
    return FT_IS_SCALABLE(face) ? std::move(face) : nullptr;
}

FT_Face Typeface::face_for(char32_t character) {
    if (FT_Get_Char_Index(best_.get(), character) != 0) return best_.get();

    FcResult result{};
    if (!ranking_)
        ranking_.reset(
            FcFontSort(libraries_->config.get(), request_.get(), FcFalse, nullptr, &result));
    if (!ranking_) return best_.get();

    for (const FcPattern* font : std::span(ranking_->fonts, ranking_->nfont)) {
        if (!offers(font, character)) continue;
        // A font that fails to open is stored as null, so it is not tried again. The keys stay
        // valid because ranking_ is kept.
        const auto [entry, is_new] = fallbacks_.try_emplace(font);
        if (is_new) entry->second = open(font);
        if (entry->second) return entry->second.get();
    }
    return best_.get();
}

FT_GlyphSlot Typeface::load(char32_t character, int size) {
    // Light hinting sharpens the horizontal edges and keeps one weight through all sizes.
    constexpr int flags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    FT_Face face = face_for(character);
    if (!set_size(face, size) || FT_Load_Char(face, character, flags) != 0) return nullptr;
    // The face in use is checked, as a fallback may lack the bold or italic that best_ has.
    if (style_.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD))
        FT_GlyphSlot_Embolden(face->glyph);
    if (style_.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC))
        FT_GlyphSlot_Oblique(face->glyph);
    return face->glyph;
}

LineMetrics Typeface::line_metrics(int size) {
    // Without a font a line still gets a height: size 12 gives an ascent of 12 and a descent of 0.
    if (!set_size(best_.get(), size)) return {.ascent = size};
    const FT_Size_Metrics& metrics = best_->size->metrics;
    return {to_pixels(metrics.ascender), to_pixels(-metrics.descender)};
}

int Typeface::advance(char32_t character, int size) {
    const FT_GlyphSlotRec* const glyph = load(character, size);
    return glyph ? std::max(to_pixels(glyph->advance.x), 0) : 0;
}

GlyphImage Typeface::render(char32_t character, int size) {
    FT_GlyphSlot glyph = load(character, size);
    if (!glyph || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    // FreeType counts bitmap_top upwards from the baseline and the image counts downwards, so 9
    // becomes -9.
    GlyphImage image{glyph->bitmap_left, -glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows)};
    image.coverage.reserve(image.width * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Rows may be padded, so the pitch is the step while just the width is copied.
        const std::uint8_t* const row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

} // namespace platform

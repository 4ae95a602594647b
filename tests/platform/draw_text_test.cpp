/*
 * Draws text into small in-memory surfaces and compares whole images, so most expectations say
 * that one drawing equals or differs from another. draw() builds a fresh surface, context and font
 * on each call, while measure() asks the screen's context for a size with DT_CALCRECT. The
 * alignment and wrapping tests turn those sizes into the coordinates or boxes they draw with. All
 * this relies on equal input giving equal pixels.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/surface.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Pixel paper = 0xFFFFFF;
constexpr RECT page{0, 0, 200, 80};
const LOGFONTW plain{.lfHeight = -16, .lfFaceName = u"Tahoma"};

Surface draw(std::u16string_view text, RECT rect = page, unsigned format = 0,
             const LOGFONTW& description = plain, const RECT& clip = page) {
    // The surface keeps the page's size whatever the clip, so a clipped drawing can be compared
    // with the whole one pixel by pixel.
    Surface surface({page.right, page.bottom}, paper);
    const OwnedDC dc{create_surface_dc(surface, {}, clip)};
    const OwnedFont font{CreateFontIndirectW(description)};
    SelectObject(dc.get(), font.get());
    SetTextColor(dc.get(), RGB(0x10, 0x20, 0x30));
    DrawTextW(dc.get(), text, rect, format);
    return surface;
}

SIZE measure(std::u16string_view text, const LOGFONTW& description = plain) {
    const ScreenDC screen{GetDC()};
    const OwnedFont font{CreateFontIndirectW(description)};
    SelectObject(screen.get(), font.get());
    RECT rect;
    // The answer comes back in rect; its right and bottom edges are the width and height because
    // the measured rectangle starts at 0, 0.
    DrawTextW(screen.get(), text, rect, DT_CALCRECT);
    return {rect.right, rect.bottom};
}

TEST(DrawText, IsAntiAliasedAndEachStyleShows) {
    const Surface text = draw(u"Hello", page, 0, {.lfHeight = -40});
    // A surface pixel has red in its high byte, unlike a COLORREF: the text colour RGB(0x10, 0x20,
    // 0x30) is found here as 0x102030.
    const auto solid = std::ranges::count(text.pixels(), 0x102030);
    EXPECT_GT(solid, 100);
    // Pixels that are not paper are ink. More than 100 of them must be neither paper nor the full
    // text colour, which only blended edges can provide.
    EXPECT_GT(std::ssize(text.pixels()) - std::ranges::count(text.pixels(), paper), solid + 100);

    // Each style adds one field to the description drawn above, so a field that was ignored would
    // give the same picture and fail.
    for (const LOGFONTW& style : {LOGFONTW{.lfHeight = -40, .lfWeight = FW_BOLD},
                                  {.lfHeight = -40, .lfItalic = true},
                                  {.lfHeight = -40, .lfUnderline = true},
                                  {.lfHeight = -40, .lfFaceName = u"DejaVu Serif"}})
        EXPECT_FALSE(draw(u"Hello", page, 0, style) == text);
}

TEST(DrawText, TakesMissingFacesAndCharactersFromOtherFonts) {
    EXPECT_EQ(draw(u"Hello", page, 0, {-16, FW_NORMAL, false, false, u"No Such Face"}),
              draw(u"Hello", page, 0, {-16, FW_NORMAL, false, false, u"DejaVu Sans"}));

    // DejaVu Serif has no Hebrew, and would show the same box for both letters.
    const LOGFONTW serif{.lfHeight = -16, .lfFaceName = u"DejaVu Serif"};
    EXPECT_FALSE(draw(u"\u05D0", page, 0, serif) == draw(u"\u05D1", page, 0, serif));
}

TEST(DrawText, MeasuresLines) {
    const auto [width, height] = measure(u"Hello");
    // Empty text has no width but still counts as one line.
    EXPECT_EQ(measure(u""), (SIZE{0, height}));
    // A carriage return with its line feed is one break, and two line feeds leave an empty line
    // between them, which makes four lines. The width is that of the widest, Hello.
    EXPECT_EQ(measure(u"Hi\r\nHello\n\nHi"), (SIZE{width, 4 * height}));
    // A positive height asks for the whole line's height, a negative one for that of the
    // characters alone, so 30 must give a line of 28 to 30 pixels.
    EXPECT_NEAR(measure(u"", {.lfHeight = 30}).cy, 29, 1);
}

TEST(DrawText, AlignsOneLineInItsRectangle) {
    const auto [width, height] = measure(u"Hello");
    // The reference drawing has no alignment flags and simply starts at the corner where the
    // aligned text should land.
    const auto at = [](int x, int y) { return draw(u"Hello", {x, y, page.right, page.bottom}); };
    EXPECT_EQ(draw(u"Hello", page, DT_SINGLELINE | DT_RIGHT | DT_VCENTER),
              at(200 - width, (80 - height) / 2));
    EXPECT_EQ(draw(u"Hello", page, DT_SINGLELINE | DT_CENTER | DT_BOTTOM),
              at((200 - width) / 2, 80 - height));
}

TEST(DrawText, WrapsAndShortens) {
    // The box is exactly as wide as five characters, two pairs of m with a space, so the cases
    // below sit right at the edge of fitting.
    const RECT box{0, 0, measure(u"mm mm").cx, 80};
    // Spaces at a break vanish, and a word too wide for a line of its own is split: of six m, four
    // fit in the box and two go on to the next line.
    EXPECT_EQ(draw(u"mm mm  m mmmmmm", box, DT_WORDBREAK), draw(u"mm mm\nm\nmmmm\nmm", box));
    // A box four pixels wide still takes one letter a line, so wrapping moves forward however
    // little room there is.
    EXPECT_EQ(draw(u"abc", {0, 0, 4, 80}, DT_WORDBREAK), draw(u"a\nb\nc", {0, 0, 4, 80}));
    // Text that fits exactly keeps all its letters; the ellipsis appears only when something must
    // be cut, and its own width counts too.
    EXPECT_EQ(draw(u"mm mm", box, DT_END_ELLIPSIS), draw(u"mm mm", box));
    EXPECT_EQ(draw(u"mmmmmm", box, DT_END_ELLIPSIS), draw(u"mmm…", box));
}

TEST(DrawText, PaintsTheSamePixelsThroughAnyClip) {
    const LOGFONTW slanted{.lfHeight = -30, .lfItalic = true, .lfUnderline = true};
    const Surface whole = draw(u"Éffigy fjord\nÅ jiffy", page, 0, slanted);
    // The clips are a block, a single column at x = 130 and a single row at y = 69. Accents,
    // slanted letters and the underline cross such edges, where a glyph must be cut rather than
    // moved or dropped.
    for (const RECT clip : {RECT{61, 9, 97, 44}, {130, 33, 131, 80}, {0, 69, 200, 70}}) {
        const Surface part = draw(u"Éffigy fjord\nÅ jiffy", page, 0, slanted, clip);
        for (int y = 0; y < page.bottom; ++y)
            for (int x = 0; x < page.right; ++x)
                ASSERT_EQ(part.at(x, y), clip.contains({x, y}) ? whole.at(x, y) : paper);
    }
}

TEST(DrawText, SurvivesAnySizeAndAnyText) {
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated; 513 is one
    // more than the largest height drawn below.
    EXPECT_EQ(CreateFontIndirectW({.lfHeight = INT_MIN}), HFONT{});
    EXPECT_EQ(CreateFontIndirectW({.lfHeight = 513}), HFONT{});

    // Two surrogates without partners, a null character and a noncharacter come first, then the
    // characters 1 to 299 with their control codes.
    std::u16string text{0xD800, 0, 0xDC00, 0xFFFF};
    for (char16_t character = 1; character < 300; ++character)
        text += character;
    // Nothing is compared here: the test passes if each call returns. The widths of both
    // rectangles overflow an int, the second is also reversed, and the odd text doubles as the
    // face name.
    for (const int height : {-512, -1, 1, 512})
        for (const RECT rect : {RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 0, INT_MIN, 9}})
            for (const unsigned format : {DT_SINGLELINE | DT_CENTER | DT_VCENTER,
                                          DT_WORDBREAK | DT_END_ELLIPSIS, DT_CALCRECT})
                draw(text, rect, format, {height, FW_BOLD, true, true, text});
}

} // namespace
} // namespace platform

#include "gui/paint/font.h"

#include "platform/graphics/text.h"
#include "tests/gui/paint/sheet.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

Font make_font(std::u16string_view description, int scale = 1) {
    Font font(scale);
    font.set_description(description);
    return font;
}

platform::Surface drawn(const Font& font, decltype(&Font::draw) draw, std::u16string_view text,
                        int width) {
    test::Sheet sheet({200, 30});
    (font.*draw)(sheet.canvas, {}, text, {}, {width, 30}, HAlignment::left, VAlignment::center);
    return sheet.surface;
}

TEST(Font, IsMadeOnceForADescriptionAndScale) {
    const test::TestStorage storage;
    storage.switch_log(true);
    const std::u16string face(40, u'x');
    Font font = make_font(u" +14 1 256 -1  " + face, 2);
    const platform::HFONT handle = font.get_handle();
    EXPECT_EQ(make_font(u" +14 1 256 -1  " + face, 2).get_handle(), handle);
    EXPECT_EQ(make_font(u"14 1 0").get_handle(), platform::HFONT{});
    EXPECT_THAT(storage.log_text(),
                testing::MatchesRegex("[^{]*Creating font: \\{[^{]*height=14 name.scale=2}\\s+"
                                      "dpiy=[0-9]+ log_font.lfHeight=-37}\\s+"));
    EXPECT_NE(make_font(u" +14 1 256 -1  " + face, 1).get_handle(), handle);

    EXPECT_THAT(GetObjectW(handle), testing::Optional(testing::FieldsAre(
                                        -37, platform::FW_BOLD, false, true, face.substr(0, 31))));
    font = {};
    EXPECT_FALSE(GetObjectW(handle));
}

TEST(Font, WithoutASystemFontUsesTheContextsOwn) {
    const platform::Surface blank = drawn(Font{}, &Font::draw, u"Hello", 200);
    EXPECT_EQ(blank, test::Sheet({200, 30}).surface);
    EXPECT_EQ(Font{}.measure(u"Hello"), Point{});

    for (const auto* description : {u"14 1 0", u"2147483647 0 0 0", u"-99999 0 0 0 Tahoma"}) {
        const Font font = make_font(description, 4);
        EXPECT_EQ(font.get_handle(), platform::HFONT{});
        EXPECT_GT(font.measure(u"Hello").x, 0);
        EXPECT_FALSE(drawn(font, &Font::draw, u"Hello", 200) == blank);
    }
}

TEST(Font, ShortensATextThatIsNotNarrowerThanItsBox) {
    const Font font = make_font(u"12 0 0 0 Tahoma");
    const auto width_of = [&](std::u16string_view text) { return font.measure(text).x; };
    const std::tuple<std::u16string_view, int, std::u16string_view> cases[] = {
        {u"0123456", width_of(u"0123456") + 1, u"0123456"},
        {u"0123456", width_of(u"0123456"), u"01234…"},
        {u"0123456", width_of(u"012…") + 1, u"012…"},
        {u"0123456", width_of(u"012…"), u"01…"},
        {u"0123456", width_of(u"…") - 3, u"…"},
        {u"", 30, u""},
    };
    for (const auto& [text, width, shown] : cases)
        EXPECT_EQ(drawn(font, &Font::draw_ellipsis, text, width),
                  drawn(font, &Font::draw, shown, width))
            << "width " << width;
}

TEST(Font, NeverCutsASurrogatePairInTwo) {
    const Font font = make_font(u"12 0 0 0 Tahoma");
    const std::u16string faces = u"😀😀😀😀😀😀";
    const int face_width = font.measure(u"😀").x;
    const int ellipsis_width = font.measure(u"…").x;
    for (int width = ellipsis_width + 1; width < 5 * face_width; ++width) {
        const int whole_faces = (width - ellipsis_width - 1) / face_width;
        EXPECT_EQ(drawn(font, &Font::draw_ellipsis, faces, width),
                  drawn(font, &Font::draw, faces.substr(0, 2 * whole_faces) + u"…", width))
            << "width " << width;
    }
}

} // namespace
} // namespace tessel

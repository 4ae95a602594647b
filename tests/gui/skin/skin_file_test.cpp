/*
 * Reads a skin assembled byte by byte, to pin down the file format and the reader's behaviour on
 * damaged data. The fixture's constructor lays out a header, texts, one form with one control, and
 * two kinds; a test may alter `bytes`, and `save` then writes them for `SkinFile` or `Properties`
 * to open. Changes made after `save` do not reach the file. Numbers are stored lowest byte first,
 * and nodes refer to each other by offsets from the start of the file.
 */
#include "gui/skin/properties.h"
#include "gui/skin/skin_file.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A skin laid out by hand, so that the reader cannot share a mistake with the compiler.
struct HandMadeSkin : testing::Test {
    static constexpr std::u16string_view path = u"\\hand.skin";
    // Offsets of the nodes within `bytes`.
    static constexpr int form = 700, control = 800, root_kind = 900, left_kind = 1000;

    HandMadeSkin() {
        put(0, {0x21, 0x04, 0x3A, 0x04, 0x38, 0x04, 0x3D, 0x04});
        // The version field runs from 8 to 72 and must contain a closing zero, with nothing but
        // zeros after it.
        put(8, {'v', 0, '1', 0});
        // The first form, the root of the kinds and, in the last two numbers, the count and place
        // of the fonts.
        put32(72, {form, root_kind, 0, 1, 600});
        // A screen of 120 by 160. The tests open the skin at 240 by 320, which makes the scale 2.
        put32(92, {120, 160, 0});
        put(476, {'P', 0});

        // Properties name their texts by two-byte offsets: 0x021C is 540, 0x0220 is 544, 0x0226 is
        // 550 and 0x022A is 554.
        put(540, {'S', 0, 0, 0});         // "S"
        put(544, {'S', 0, 'N', 0, 0, 0}); // "SN"
        put(550, {'a', 0, 0, 0});         // "a"
        put(554, {0x2F, 0x04, 0, 0});     // "Я"
        put(600, {'9', 0, ' ', 0, '0', 0, ' ', 0, '0', 0, ' ', 0, '0', 0, 0, 0});

        put32(form, {0, 0, 540});
        // The form's controls: where their nodes start and how many there are. The name and kind
        // of its one control follow at 68.
        put32(form + 60, {control, 1});
        put(form + 68, {0x26, 0x02, 0x2A, 0x02});

        // After two links and the name come six pairs of start and end: integers, points, strings,
        // pictures, colours and fonts. The integers fill 1100 to 1124, three entries of 8 bytes.
        put32(control,
              {0, 0, 550, 1100, 1124, 1130, 1136, 1140, 1144, 1150, 1170, 1180, 1186, 1192, 1208});
        put(1100, {0x1C, 0x02, 0, 0, 1, 0, 0, 0, 0x20, 0x02, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF});
        put(1116, {0x26, 0x02, 0, 0, 0, 0, 1, 0});
        put(1130, {0x1C, 0x02, 3, 0, 0xFC, 0xFF});
        put(1140, {0x1C, 0x02, 0x2A, 0x02});
        // Name, four corners as two-byte pairs, picture index, stretch flag. The bytes 0, 1 make
        // 256, which shows that the upper byte is read.
        put(1150, {0x1C, 0x02, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 0, 1, 9, 1});
        put(1180, {0x1C, 0x02, 10, 20, 30, 40});
        put(1192, {0x1C, 0x02, 0, 0, 0, 0, 0, 0, 0x26, 0x02, 0, 0, 1, 0, 0, 0});

        // Kinds form a tree ordered by name: "SN" sorts before "a" and so hangs on the left link.
        put32(root_kind, {left_kind, 0, 550});
        put32(left_kind, {0, 0, 544, 1100, 1108});
    }

    void put(int offset, std::initializer_list<int> values) {
        for (const int value : values)
            bytes[offset++] = static_cast<char>(value);
    }

    void put32(int offset, std::initializer_list<int> values) {
        for (const int value : values) {
            // `put` keeps the lowest byte of each value, so the shifts split the number, negative
            // ones included.
            put(offset, {value, value >> 8, value >> 16, value >> 24});
            offset += 4;
        }
    }

    std::u16string_view save() {
        device.storage().write(path, bytes);
        return path;
    }

    test::TestDevice device;
    std::string bytes = std::string(1208, '\0');
};

TEST_F(HandMadeSkin, GivesEveryTypeOfProperty) {
    const Properties skin(save(), {240, 320});
    EXPECT_TRUE(skin.check_version(u"v1", {240, 320}));

    // `get_int` and `get_point` multiply by the scale: 1 becomes 2, and (3, -4) becomes (6, -8).
    // The unscaled calls and the raw node further down show the stored numbers.
    EXPECT_EQ(skin.get_int(u"S", u"a", u"S", 7), 2);
    EXPECT_EQ(skin.get_int_unscaled(u"S", u"a", u"SN", 7), -2);
    EXPECT_EQ(skin.get_int_unscaled(u"S", u"a", u"a", 7), 65536);
    // Property names are case-sensitive, so "s" yields the default.
    EXPECT_EQ(skin.get_int(u"S", u"a", u"s", 7), 7);
    EXPECT_EQ(skin.get_point(u"S", u"a", u"S", {}), (Point{6, -8}));
    EXPECT_EQ(skin.get_string(u"S", u"a", u"S", {}), u"Я");
    EXPECT_EQ(skin.get_color(u"S", u"a", u"S", {}), (Color{10, 20, 30, 40}));
    EXPECT_NE(skin.get_font(u"S", u"a", u"S", {}), Font());
    EXPECT_EQ(skin.get_int_unscaled(u"", u"SN", u"S", 7), 1);
    ASSERT_EQ(skin.get_control_count(u"S"), 1);
    EXPECT_EQ(skin.get_control_entry(u"S", 0).name, u"a");
    EXPECT_EQ(skin.get_control_entry(u"S", 0).kind, u"Я");

    int comparisons = 0;
    const auto picture = SkinFile(path).find<PictureNode>({.offset = control}, u"S", comparisons);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->layout, (PictureLayout{{1, 2}, {3, 4}, {5, 6}, {7, 256}, true}));
    EXPECT_EQ(picture->index, 9);
}

TEST_F(HandMadeSkin, APictureOrFontOutsideItsListIsAbsent) {
    const Properties skin(save(), {240, 320});
    // The picture's index 9 and the second font's index 1 lie past the ends of their lists; the
    // font list has one entry, index 0.
    EXPECT_EQ(skin.get_picture(u"S", u"a", u"S", {}), Picture());
    EXPECT_EQ(skin.get_font(u"S", u"a", u"a", {}), Font());
}

TEST_F(HandMadeSkin, NeedsAWholeAndCleanHeader) {
    const std::string sound = bytes;
    // In order: one byte short of the 540-byte header, one byte over the size limit, a changed
    // signature, text after the version's closing zero, a last header field without its closing
    // zero, and a version without one.
    const std::function<void()> damages[] = {
        [&] { bytes.resize(539); }, [&] { bytes.resize(largest_skin + 1); },
        [&] { put(6, {0x3E}); },    [&] { put(14, {'x'}); },
        [&] { put(538, {'S'}); },   [&] { bytes.replace(8, 64, 64, 'x'); },
    };
    for (const auto& damage : damages) {
        bytes = sound;
        damage();
        EXPECT_FALSE(SkinFile(save()).header());
    }
    bytes = sound.substr(0, 540);
    EXPECT_TRUE(SkinFile(save()).header());
}

TEST_F(HandMadeSkin, IsFoundInsideAStoredArchive) {
    device.storage().write(u"\\INSIDE.SKIN", bytes);
    // Packed first, this file moves the skin away from the archive's start. Stored entries keep
    // their bytes as they are; packed.zip compresses them, and there the skin is not found.
    device.storage().write(u"\\first.txt", std::string(1000, 'a'));
    test::run_command("cd " + test::shell_word(device.storage().store()) +
                      " && zip -q0 stored.zip first.txt INSIDE.SKIN"
                      " && zip -q9 packed.zip first.txt INSIDE.SKIN");

    EXPECT_TRUE(SkinFile(u"\\stored.zip").header());
    EXPECT_FALSE(SkinFile(u"\\packed.zip").header());
}

TEST_F(HandMadeSkin, HasNoFormsWhenTheyAreTooManyOrTheirNameIsTooLong) {
    const auto has_form = [&](int forms, std::size_t name_length) {
        constexpr int first = 2000;
        const int name = first + forms * 68;
        // Shrinking first drops what an earlier call appended, so the second resize fills the
        // nodes with zeros.
        bytes.resize(first);
        bytes.resize(name);
        // Chains the 68-byte nodes by their second link, with zero ending the chain. They share
        // one name, whose characters are 0x7878 since two 'x' bytes make one.
        for (int node = first; node < name; node += 68)
            put32(node, {0, node + 68 < name ? node + 68 : 0, name});
        put32(72, {first});
        bytes.append(2 * name_length, 'x').append(2, '\0');
        return Properties(save(), {240, 320}).has_form(u"\x7878");
    };
    EXPECT_TRUE(has_form(1000, 1000));
    // One form over the limit hides the whole list, not just the surplus.
    EXPECT_FALSE(has_form(1001, 1));
    EXPECT_FALSE(has_form(1, 1001));
}

TEST_F(HandMadeSkin, LoopsWildOffsetsAndWildCountsLeadNowhere) {
    // Both links of "SN" lead back to the root. "A" sorts before both names, so the search follows
    // left links round the loop and has to give up by itself.
    put32(left_kind, {root_kind, root_kind});
    put32(80, {0, INT_MAX});
    put32(form + 64, {INT_MAX});
    // The integers now end at -1, and the points end before they start. Both lists must read as
    // empty, which leaves the defaults.
    put32(control + 12, {1100, -1, 1136, 1130});
    put(1142, {0xB6, 0x04}); // A string whose closing zero would lie past the end.
    put(1206, {'x'});

    const SkinFile file(save());
    int comparisons = 0;
    EXPECT_FALSE(file.find_section(root_kind, u"A", comparisons));
    EXPECT_FALSE(file.find_section(-4, u"A", comparisons));
    // Despite the loop, each kind is listed once.
    EXPECT_THAT(file.list_sections(root_kind),
                ElementsAre(Field(&SectionNode::name, u"a"), Field(&SectionNode::name, u"SN")));

    const Properties skin(path, {240, 320});
    // The stored count is INT_MAX; the count handed out has to stay below the file's size.
    EXPECT_LT(skin.get_control_count(u"S"), std::ssize(bytes));
    EXPECT_EQ(skin.get_int(u"S", u"a", u"S", 7), 7);
    EXPECT_EQ(skin.get_point(u"S", u"a", u"S", {}), Point{});
    EXPECT_EQ(skin.get_string(u"S", u"a", u"S", u"none"), u"none");
}

} // namespace
} // namespace tessel

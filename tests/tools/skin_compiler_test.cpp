/*
 * Compiles small skins onto a test device and checks the results in three ways: by reading
 * properties back as the program would, by decoding the rendered images with ffmpeg, and by
 * matching the complaints about faulty sources. The fixture gives each test fresh storage, so
 * whatever lies in the skin folder was written by that test.
 */
#include "gui/skin/properties.h"
#include "tests/support/test_device.h"
#include "tests/support/test_skin.h"
#include "tools/skin_compiler/mistake.h"

#include <gmock/gmock.h>
#include <map>

namespace skin_compiler {
namespace {

namespace fs = std::filesystem;
using tessel::Point;

struct SkinCompiler : testing::Test {
    // Keyed by file name, so two outputs compare equal whatever order the folder lists them in.
    std::map<std::string, std::string> output() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(storage.host_path(u"\\skin")))
            files[entry.path().filename()] = test::read_file(entry.path());
        return files;
    }

    test::TestDevice device;
    // Refers into the device, which therefore has to be declared first.
    test::TestStorage& storage = device.storage();
};

TEST_F(SkinCompiler, SharesStylesVariablesAndIncludedSources) {
    // The file goes beside the test.xml that build_skin names as its source, where the include
    // finds it.
    storage.write(u"\\theme.xml", R"(<skin>
        <define margin="2+2"/>
        <style name="Wide"> <point Size="$width-2*$margin 20"/> <int A="1" B="1"/> </style>
        </skin>)");
    const tessel::Properties skin(test::build_skin(storage, R"(
        <include file="theme.xml"/>
        <style name="Small"> <define width="100"/> </style>
        <style name="Large"> <define width="401/2"/> </style>
        <style name="Body">
          <control name="z" kind="Auto.Frame" style="Wide"/>
          <control name="a" kind="Auto.Button"> <string Text="$$5"/> </control>
        </style>
        <form name="One" style="Small Body"/>
        <form name="Two" style="Large Body"> <control name="z"> <int B="-2"/> </control> </form>)"),
                                  {240, 320});

    // The shared style takes its width from each form: 100 - 2 * 4 = 92 and 401/2 - 8, which comes
    // out as 192. The margin counts as a value, not as pasted text, since 2*2+2 would have left
    // 94.
    EXPECT_EQ(skin.get_point(u"One", u"z", u"Size", {}), (Point{92, 20}));
    EXPECT_EQ(skin.get_point(u"Two", u"z", u"Size", {}), (Point{192, 20}));
    EXPECT_EQ(skin.get_int(u"One", u"z", u"B", 0), 1);
    EXPECT_EQ(skin.get_int(u"Two", u"z", u"B", 0), -2);
    EXPECT_EQ(skin.get_int(u"Two", u"z", u"A", 0), 1);
    EXPECT_EQ(skin.get_string(u"Two", u"a", u"Text", {}), u"$5");
    // Changing z in the second form adds no third control, and z stays ahead of a, as in the
    // source.
    ASSERT_EQ(skin.get_control_count(u"Two"), 2);
    EXPECT_EQ(skin.get_control_entry(u"Two", 0).kind, u"Auto.Frame");
}

TEST_F(SkinCompiler, RendersEveryScaleAndGivesTheSameBytesEveryTime) {
    const std::string source = R"(
        <screen size="120 160"/>
        <image name="unused"> <svg width="1" height="1"/> </image>
        <image name="half" border="1 2">
          <define ink="#FF8000"/>
          <svg width="4" height="5"><rect width="1.5" height="5" fill="$ink"/></svg>
        </image>
        <kind name="K"> <picture Half="half" Solid="#102030"/> </kind>)";
    const tessel::Properties skin(test::build_skin(storage, source), {240, 320});
    const tessel::Picture half = skin.get_picture(u"", u"K", u"Half", {});
    // A skin for 120 by 160 on a screen of 240 by 320 is doubled: 4 by 5 becomes 8 by 10. The
    // border counts both sides, so 1 and 2 become 4 and 8.
    EXPECT_EQ(half.get_size(), (Point{8, 10}));
    EXPECT_EQ(half.get_border_size(), (Point{4, 8}));

    const auto first_row = [&](std::u16string_view name, int width) {
        const auto file = test::shell_word(storage.host_path(u"\\skin\\" + std::u16string(name)));
        return test::run_command("ffmpeg -v error -i " + file + " -f rawvideo -pix_fmt rgb24 -")
            .substr(0, 3 * width);
    };
    EXPECT_EQ(first_row(u"half_x2.png", 1), std::string("\xFF\x80\0", 3));
    // The rectangle's width of 1.5 doubles to 3 opaque pixels, 9 bytes of FF, and the other 5
    // pixels give 15 zero bytes.
    EXPECT_EQ(first_row(u"half_x2_8.png", 8), std::string(9, '\xFF').append(15, '\0'));

    // The count also shows that the image no picture uses has left no file.
    const auto files = output();
    // The skin, four scales with alpha maps, and four without.
    EXPECT_EQ(files.size(), 1U + 8 + 4);
    test::build_skin(storage, source);
    EXPECT_EQ(output(), files);
}

TEST_F(SkinCompiler, AMistakeNamesItsLineAndWritesNothing) {
    std::string many_texts;
    // The 26 names and texts add up to 26 * 1401 = 36426 characters. They all differ, so none can
    // be shared, and each text is shorter than the 1001 characters refused as too long, which
    // leaves only the total to complain about.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        many_texts +=
            "<string " + std::string(700, letter) + "='" + std::string(701, letter) + "'/>";
    const std::pair<std::string, std::string> cases[] = {
        {"<float A='1'/>", "unknown type <float>"},
        {"<int A='1'/> <int A='2'/>", "duplicate name \"A\""},
        {"<control name='c'/> <control name='c'/>", "duplicate name \"c\""},
        {"</form> <form name='F'>", "duplicate name \"F\""},
        {"<picture A='nothing'/>", "missing picture \"nothing\""},
        {"<control name='c' style='Nothing'/>", "unknown style \"Nothing\""},
        {"<control name='c' knid='Auto.Button'/>", "<control> has no attribute \"knid\""},
        {"<control name='c' kind='Auto.Pictur'/>", "unknown kind \"Auto.Pictur\""},
        {"<int A='$nothing'/>", "unknown variable \"$nothing\""},
        {"<int A='1/0'/>", "\"1/0\" is not a number"},
        {"<int A='2147483648'/>", "2147483648 is out of range"},
        {"<point A='0 32768'/>", "32768 is out of range"},
        {"<color A='#12345G'/>", "\"#12345G\" is not a colour"},
        {"<font A='9 Tahoma'/>", "\"9 Tahoma\" is not a font"},
        {std::string("<string A=''/>").insert(11, 1001, 'x'), "the text is too long"},
        {many_texts, "names and texts no longer fit"},
        {"<include file='nothing.xml'/>", "cannot read"},
        {"<int A=1/>", "Error parsing element attribute"},
    };
    for (const auto& [line, complaint] : cases) {
        const std::string source =
            "<form name='F'>\n<picture Background='#000000'/>\n" + line + "\n</form>";
        EXPECT_THAT(
            [&] { test::build_skin(storage, source); },
            testing::ThrowsMessage<Mistake>(testing::HasSubstr("test.xml:3: " + complaint)));
        // The cases share one storage, so the folder must not appear after any of them.
        EXPECT_FALSE(exists(storage.host_path(u"\\skin")));
    }
}

} // namespace
} // namespace skin_compiler

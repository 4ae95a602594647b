/*
 * Walks through every form of the program in each language, on many screen sizes and both kinds of
 * device, and checks that the controls fit. The walk is a script: expect_fit adds its checks
 * between the key presses, and they run when the program does. Each check compares a control's
 * place on the screen with the bars, with the controls before it in the list, and with the room
 * that its text needs. A last test compares the keys of the language files.
 */
#include "gui/controls/check_box.h"
#include "gui/controls/frame.h"
#include "platform/text/unicode.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_program.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace platform;
using tessel::Control;
using test::TestProgram;

// These are names of language files without the extension, used both to select a language and to
// find its file.
constexpr std::u16string_view languages[] = {u"English", u"Deutsch", u"Русский"};

RECT on_screen(const Control& control) {
    // A control's position is relative to its form, so the form's own position is added.
    return to_rect(control.get_form().get_window_position() + control.get_position(),
                   control.get_size());
}

/// The room that a control's text needs.
tessel::Point text_size(const Control& control) {
    // A control that is neither a frame nor a button needs no room, and the size stays zero.
    const tessel::Font font = control.get_font(u"Normal");
    tessel::Point size;
    if (const auto* frame = dynamic_cast<const tessel::ControlFrame*>(&control)) {
        // The widest line gives the width, and the heights add up: lines of 50 and 70 by 12 need
        // 70 by 24.
        for (const std::u16string& line : frame->get_lines())
            size = {std::max(size.x, font.measure(line).x), size.y + font.measure(line).y};
    } else if (const auto* button = dynamic_cast<const tessel::ControlButtonBase*>(&control)) {
        // A button draws around its text, so the text alone would be too small a measure.
        constexpr tessel::Point ring_and_edge{8, 6};
        size = font.measure(button->get_text()) + ring_and_edge;
    }
    return size;
}

struct Skins : testing::TestWithParam<std::tuple<DeviceKind, SIZE>> {
    /// A step that checks that the controls, in both orientations, lie between the bars, apart
    /// from each other, and have room for their texts.
    void expect_fit(std::vector<std::u16string_view> ids) {
        // The step runs after this function has returned, so it copies the list. The ids
        // themselves are views, and must be literals or live as long.
        const auto check = [=, this] {
            const ShellView shell = program.shell();
            const RECT room{0, shell.title_bar.area.bottom, shell.menu_bar.area.right,
                            shell.menu_bar.area.top};
            std::vector<RECT> taken;
            for (const std::u16string_view id : ids) {
                const Control& control = TestProgram::control(id);
                // A hidden control neither has to fit nor takes up room.
                if (!control.is_shown()) continue;
                SCOPED_TRACE(to_utf8(id) + " at width " + std::to_string(room.right));
                const RECT area = on_screen(control);
                // The intersection equals the area just when no part of the control lies outside
                // the room.
                EXPECT_EQ(intersection(area, room), area);
                EXPECT_LE(text_size(control).x, area.width());
                EXPECT_LE(text_size(control).y, area.height());
                // Comparing with the controls before it covers every pair once.
                for (const RECT& other : taken)
                    EXPECT_TRUE(intersection(area, other).empty());
                taken.push_back(area);
            }
        };
        // The second rotation restores the orientation for the steps that follow.
        program.user().then(check).rotate().then(check).rotate();
    }

    TestProgram program{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

TEST_P(Skins, ClipNothingAndHideNothingInAnyLanguage) {
    const std::u16string song =
        u"\\Storage Card\\A rather long name (live at the town hall, 1998).wav";
    // 8000 samples at 8000 Hz make one second, so the conversion is short.
    program.storage().write(song, test::make_wav(1, 8000, std::vector<std::int16_t>(8000)));
    auto& user = program.user();

    for (const std::u16string_view language : languages) {
        SCOPED_TRACE(to_utf8(language));
        // The selection is stored together with the language, so the next run starts in that
        // language.
        program.remember_selection(song, language);
        expect_fit({u"frmFirst", u"frmNumber", u"frmTitle", u"frmFolder", u"lstFiles"});
        // The first press leaves the list for the panel with the start button, the second sets the
        // start and brings the finish button.
        for (const std::u16string_view button : {u"btnStart", u"btnFinish"}) {
            user.press(VK_RETURN);
            expect_fit({u"frmTitle", u"frmHint", u"pbPosition", button, u"frmSkip"});
        }
        user.press(VK_RETURN);
        expect_fit({u"frmTitle", u"frmHint", u"chkPlay", u"pbPosition", u"btnSave", u"btnAssign",
                    u"btnReedit", u"btnExit"});
        // One step down from the play box is the save button.
        user.press(VK_DOWN).press(VK_RETURN);
        expect_fit({u"picMark", u"frmTitle", u"pbConverting", u"btnCancel"});
        program.await_report();
        expect_fit({u"picMark", u"frmReport", u"btnOk"});

        // The command goes straight to the list, because the menu's captions differ from language
        // to language.
        user.press(VK_RETURN).then([] { TestProgram::control(u"lstFiles").on_command(u"About"); });
        std::vector<std::u16string_view> about{u"picMark", u"frmName", u"frmPurpose",
                                               u"frmVersion"};
        // On a Smartphone the about form is not expected to have a button of its own.
        if (std::get<0>(GetParam()) != DeviceKind::smartphone) about.emplace_back(u"btnOk");
        expect_fit(about);
        // Running inside the loop keeps the language's trace around the checks, which happen only
        // now.
        program.run();
    }
}

// The older Pocket PC has the bars of the newer one. At a scale of 3, a Smartphone reserves no
// room for its bars in either orientation.
INSTANTIATE_TEST_SUITE_P(
    Screens, Skins,
    testing::Combine(testing::Values(DeviceKind::pocket_pc, DeviceKind::smartphone),
                     testing::Values(SIZE{176, 220}, SIZE{240, 240}, SIZE{240, 320}, SIZE{240, 400},
                                     SIZE{352, 440}, SIZE{480, 640}, SIZE{528, 660}, SIZE{720, 720},
                                     SIZE{720, 960})));

TEST(Languages, AllHaveTheSameKeys) {
    const auto keys_of = [](std::u16string_view language) {
        const auto file = std::filesystem::path(PRODUCT_DIR) / (to_utf8(language) + ".lng");
        // A key is the part of a line from a letter at its beginning to the first space. Sorting
        // makes the order of the lines irrelevant.
        return test::run_command("iconv -f UTF-16 -t UTF-8 " + test::shell_word(file) +
                                 " | grep -o '^[A-Za-z][^ ]*' | sort");
    };
    // Were the command to fail, it would give an empty text for each language, and the comparisons
    // below would pass.
    ASSERT_NE(keys_of(u"English"), "");
    for (const std::u16string_view language : languages)
        EXPECT_EQ(keys_of(language), keys_of(u"English"));
}

} // namespace
} // namespace app

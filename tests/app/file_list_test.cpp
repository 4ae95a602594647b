/*
 * Runs the whole program on a temporary storage and checks what its file list shows and selects. A
 * test writes files, may name a remembered selection, and queues user steps; nothing happens until
 * program.run() works through them. Checks therefore sit inside steps, where the controls exist,
 * and the helpers look the controls up by name at each call. Some tests read the screen's pixels,
 * since icons and drawn names cannot be told from the entries alone.
 */
#include "app/control_files.h"
#include "gui/controls/frame.h"
#include "tests/support/test_program.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace app {
namespace {

using namespace platform;
using test::TestProgram;
using testing::ElementsAre;

struct FileList : testing::Test {
    static ControlFiles& list() { return TestProgram::get<ControlFiles>(u"lstFiles"); }

    static std::u16string caption() {
        return TestProgram::get<tessel::ControlFrame>(u"frmFolder").get_text();
    }

    /// A step that checks where the user is.
    static auto is_at(std::u16string folder_caption, std::u16string selected) {
        // Copies both strings, because the step runs later, when the arguments are gone.
        return [=] {
            EXPECT_EQ(caption(), folder_caption);
            EXPECT_EQ(list().get_selected_entry().display_name, selected);
        };
    }

    /// Of the list's icons, the one whose shape the first column of a row in sight shows: the
    /// column keeps the row's ground, as in its corner, just where the picture is transparent.
    std::u16string icon_in_row(int row) const {
        const ControlFiles& files = list();
        const tessel::Point cell{files.get_int(u"IconWidth"), files.get_int(u"ItemHeight")};
        // The cell's top left pixel on the screen. The row is counted from the top of the list's
        // area, so it equals an entry's index only while the list is not scrolled.
        const tessel::Point corner = files.get_form().get_window_position() + files.get_position() +
                                     tessel::Point{0, row * cell.y};
        const auto is_ground = [&](int x, int y) {
            return program.pixel({corner.x + x, corner.y + y}) ==
                   program.pixel({corner.x, corner.y});
        };
        // Counts the pixels where icon and screen disagree: transparent but painted, or solid but
        // showing the ground. The right icon should have the fewest.
        const auto misses = [&](std::u16string_view key) {
            const tessel::Picture icon = files.get_picture(key);
            // Centres the icon: one of 16 pixels in a cell of 20 would start at (20 - 16) / 2 = 2.
            const tessel::Point at = divide_point(cell - icon.get_size(), 2);
            int count = 0;
            for (int y = 0; y < cell.y; ++y)
                for (int x = 0; x < cell.x; ++x)
                    count += icon.is_transparent({x, y}, at, icon.get_size()) != is_ground(x, y);
            return count;
        };
        const std::u16string_view keys[] = {u"IconUp", u"IconFolder", u"IconAudioFile"};
        return std::u16string(*std::ranges::min_element(keys, {}, misses));
    }

    TestProgram program;
};

TEST_F(FileList, ShowsTheParentThenFoldersThenAudioFilesByName) {
    // The files are empty, so the extension alone gets them listed. The last two paths make
    // folders, one of which is named like a song.
    for (const std::u16string name :
         {u"SONG.MP3", u"b.Wav", u"_c.OGG", u"9.mpc", u"Я.mp3", u"ю.mp3", u"a.mp3.txt", u"mp3",
          u"x.wma", u"x.mp3\\a", u"Zed\\a"})
        program.storage().write(u"\\Storage Card\\" + name, "");
    // The file does not exist but its folder does, so the folder opens with its first entry
    // selected.
    program.remember_selection(u"\\Storage Card\\gone.mp3");

    program.user().then(is_at(u"\\Storage Card", u"...")).then([&] {
        std::vector<std::u16string> names;
        std::vector<std::u16string> icons;
        for (int row = 0; row < list().get_row_count(); ++row) {
            names.push_back(list().get_entry(row).display_name);
            icons.push_back(icon_in_row(row));
        }
        // Case is ignored in sorting: by character codes, SONG would come before b, and Я before
        // ю.
        EXPECT_THAT(names, ElementsAre(u"...", u"x.mp3", u"Zed", u"9.mpc", u"_c.OGG", u"b.Wav",
                                       u"SONG.MP3", u"ю.mp3", u"Я.mp3"));
        const std::u16string song = u"IconAudioFile";
        EXPECT_THAT(icons, ElementsAre(u"IconUp", u"IconFolder", u"IconFolder", song, song, song,
                                       song, song, song));
    });
    program.run();
}

TEST_F(FileList, GoingUpSelectsTheFolderJustLeft) {
    program.storage().write(u"\\Storage Card\\A\\x", "");
    program.storage().write(u"\\Storage Card\\B\\x", "");

    auto& user = program.user();
    user.then(is_at(u"My device", u"My Documents"));
    // Two rows below My Documents is Storage Card, which Return opens.
    user.press(VK_DOWN, 2).press(VK_RETURN).then(is_at(u"\\Storage Card", u"..."));
    user.press(VK_END).left_soft_key().then(is_at(u"\\Storage Card\\B", u"..."));
    user.back().then(is_at(u"\\Storage Card", u"B"));
    user.press(VK_HOME).press(VK_RETURN).then(is_at(u"My device", u"Storage Card"));
    // In the root there is nowhere further up, so folder and selection stay as they were.
    user.back().then(is_at(u"My device", u"Storage Card"));
    program.run();
}

TEST_F(FileList, OfNamesThatDifferOnlyInCaseTheExactOneIsSelected) {
    // Three separate files, which takes a host file system that tells case apart.
    const std::u16string names[] = {u"SONG.mp3", u"Song.mp3", u"song.mp3"};
    for (const std::u16string& name : names)
        test::write_file(program.storage().card() / name, "");

    for (const std::u16string& name : names) {
        program.remember_selection(u"\\Storage Card\\" + name);
        program.user().then(is_at(u"\\Storage Card", name));
        // One run for each name, as the remembered selection is taken up when the program starts.
        program.run();
    }
}

TEST_F(FileList, ARememberedFileFarDownIsInSightAndATapChoosesIt) {
    for (char16_t letter = u'a'; letter <= u'z'; ++letter)
        program.storage().write(std::u16string(u"\\Storage Card\\") + letter + u".mp3", "");
    // With the parent's entry at 0, t is entry 20. On the eighth row in sight it has seven above
    // it, so the list must have scrolled to entry 13, m.mp3.
    program.remember_selection(u"\\Storage Card\\t.mp3");

    // On the eighth of the nine whole rows in sight.
    program.user().tap({100, 258}).then([] {
        EXPECT_EQ(list().get_selected_entry().display_name, u"t.mp3");
        EXPECT_EQ(TestProgram::panel(), u"panelStart");
    });
    program.run();
}

TEST_F(FileList, DrawsNamesWithoutTheirFolderAndDrawsThemAnewWhenItScrolls) {
    std::vector<std::vector<std::uint32_t>> seen;
    const auto look_at_the_names = [&] {
        seen.emplace_back();
        // An area of 200 by 200 pixels over the names, which leaves out the scroll bar at the
        // right.
        for (int y = 90; y < 290; ++y)
            for (int x = 0; x < 200; ++x)
                seen.back().push_back(program.pixel({x, y}));
    };
    for (const std::u16string folder : {u"\\Storage Card\\", u"\\My Documents\\"}) {
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            program.storage().write(folder + letter + u".mp3", "");
        // Both folders begin with the same entry selected, so that the folder is all that differs
        // between the two runs.
        program.remember_selection(folder + u"a.mp3");
        // The tap is on the scroll bar's track. The pointer comes first, as a mouse's would, or
        // the list would be drawn anew for its arrival.
        program.user().pen_move({235, 280}).then(look_at_the_names);
        program.user().tap({235, 280}).then(look_at_the_names);
        program.run();
    }
    // Each run adds two pictures, before and after the scrolling: 0 and 1 for the first folder, 2
    // and 3 for the second. Comparing inside EXPECT_TRUE keeps a failure from printing 40,000
    // pixels.
    EXPECT_TRUE(seen[0] == seen[2]);
    EXPECT_FALSE(seen[0] == seen[1]);
}

TEST_F(FileList, ALongFolderShowsItsEndAndAVanishedOneTheRoot) {
    const std::u16string folder = u"\\Storage Card\\A folder with a name that is too long\\Inner";
    program.storage().write(folder + u"\\song.mp3", "");
    program.remember_selection(folder + u"\\song.mp3");

    program.user().then([&] {
        EXPECT_TRUE(caption().starts_with(u"..."));
        // Behind the three dots the caption must be the path's true end. The size check then rules
        // out a caption shortened to almost nothing.
        EXPECT_TRUE(folder.ends_with(caption().substr(3)));
        EXPECT_GT(caption().size(), 25U);
        // Removes the long folder together with Inner while the list is showing Inner, so going
        // back finds no parent and ends in the root.
        remove_all(program.storage().host_path(folder).parent_path());
    });
    program.user().back().then(is_at(u"My device", u"My Documents"));
    program.run();
}

} // namespace
} // namespace app

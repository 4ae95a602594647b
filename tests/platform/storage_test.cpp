/*
 * Checks how device paths map to host folders and which operations the storage layer lets through.
 * Tests set up and inspect files directly on the host through the store, card and program folders,
 * and call the code under test with device paths, so each side checks the other. The store can be
 * written, while the card must stay as it is whatever is asked.
 */
#include "platform/storage/folders.h"
#include "platform/storage/open_file.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Access = OpenFile::Access;

struct Storage : testing::Test {
    test::TestStorage storage;
};

TEST_F(Storage, MountsAppearAsFoldersOfTheStore) {
    EXPECT_THAT(
        find_names(u"\\*", EntryKind::folder),
        UnorderedElementsAre(u"Storage Card", u"Windows", u"My Documents", u"Program Files"));
    EXPECT_THAT(find_names(u"\\program files\\*", EntryKind::folder), ElementsAre(u"Chimeforge"));
    EXPECT_EQ(module_path(), u"\\Program Files\\Chimeforge\\Chimeforge");
    EXPECT_EQ(to_host_path(u"\\Program Files\\Chimeforge\\a")->path, storage.program() / "a");
}

TEST_F(Storage, NamesMatchInAnyCaseAndTheExactOneWins) {
    // The two names differ only in the case of the first letter, so the host file system must tell
    // case apart.
    test::write_file(storage.card() / "Ärger/Песня.mp3", "first");
    test::write_file(storage.card() / "Ärger/песня.mp3", "second");

    EXPECT_EQ(read_small_file(u"/storage card/äRGER/Песня.mp3"), "first");
    EXPECT_EQ(read_small_file(u"\\STORAGE CARD\\ärger\\песня.mp3"), "second");
    // Neither file matches exactly here, so either one will do and just the success is checked.
    EXPECT_TRUE(read_small_file(u"\\Storage Card\\ÄRGER\\ПЕСНЯ.MP3"));

    // The failed lookup must not be remembered: once "new" exists on the host, the same path has
    // to find it.
    EXPECT_FALSE(read_small_file(u"\\Storage Card\\Ärger\\NEW"));
    test::write_file(storage.card() / "Ärger/new", "third");
    EXPECT_EQ(read_small_file(u"\\Storage Card\\Ärger\\NEW"), "third");
}

TEST_F(Storage, NoPathLeadsOutOfTheDevice) {
    using namespace std::string_view_literals;
    // Lies next to the store's root, one step above what a device path may reach.
    test::write_file(storage.store().parent_path() / "secret", "outside");
    // Decoys for sloppy conversion: replacing the lone surrogate in "\a\xD800" would give the
    // first name, and cutting "\b\0.mp3" at its null would give the second.
    test::write_file(storage.store() / "a\uFFFD", "another file");
    test::write_file(storage.store() / "b", "another file");

    // The sv suffix keeps the length, so the embedded null and what follows it are really passed
    // on.
    for (const auto path :
         {u"\\..\\secret"sv, u"../secret"sv, u"\\Storage Card\\..\\..\\secret"sv,
          u"\\Program Files\\Chimeforge/../../../secret"sv, u"\\a\xD800"sv, u"\\b\0.mp3"sv, u""sv})
        EXPECT_FALSE(read_small_file(path)) << testing::PrintToString(path);
    // Going up from the root stays at the root, so this path resolves to \b.
    EXPECT_EQ(read_small_file(u"\\..\\Storage Card\\..\\.\\b"), "another file");
}

TEST_F(Storage, NothingChangesTheCard) {
    test::write_file(storage.card() / "song.mp3", "music");
    fs::create_directory(storage.card() / "empty");

    // The second path reaches the card by way of another folder and in other case, so the refusal
    // must depend on the resolved place and not on the spelling.
    for (const auto* path : {u"\\Storage Card\\song.mp3", u"\\Windows\\..\\STORAGE CARD\\new"}) {
        for (const Access access : {Access::overwrite, Access::write, Access::read_write})
            EXPECT_FALSE(OpenFile::open(path, access));
        EXPECT_FALSE(replace_file(path, "noise"));
        // Creating and removing report success on the card although nothing happens, unlike
        // opening for writing or replacing, which fail.
        EXPECT_TRUE(create_folder(path));
        EXPECT_TRUE(remove_entry(path, EntryKind::file));
    }
    EXPECT_TRUE(remove_entry(u"\\Storage Card\\empty", EntryKind::folder));
    EXPECT_EQ(free_space(u"\\Storage Card"), 0U);

    EXPECT_EQ(test::read_file(storage.card() / "song.mp3"), "music");
    // Just song.mp3 and the folder "empty" may be there, so "new" was not made either.
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.card()), {}), 2);
}

TEST_F(Storage, AFileHasOneWriterAndASecondHarmsNothing) {
    auto first = OpenFile::open(u"\\log", Access::overwrite);
    ASSERT_EQ(first->write(0, test::as_bytes("kept")), 4U);
    // The refusal has to come before any truncation: a second overwrite that emptied the file
    // first would lose "kept". Reading beside the writer is still allowed.
    for (const Access access : {Access::overwrite, Access::write, Access::read_write})
        EXPECT_FALSE(OpenFile::open(u"\\log", access));
    EXPECT_EQ(read_small_file(u"\\log"), "kept");

    // Destroying the first file object gives up its claim as writer.
    first.reset();
    EXPECT_TRUE(OpenFile::open(u"\\log", Access::overwrite));
}

TEST_F(Storage, WritingFollowsNoLinkAndSavingKeepsThePermissions) {
    test::write_file(storage.card() / "victim", "kept");
    // The link sits in the writable store but points to the card, so following it would change a
    // file there.
    fs::create_symlink(storage.card() / "victim", storage.store() / "link");
    EXPECT_FALSE(OpenFile::open(u"\\link", Access::overwrite));
    EXPECT_FALSE(OpenFile::create_like(u"\\link", u"\\link"));
    EXPECT_EQ(test::read_file(storage.card() / "victim"), "kept");

    storage.write(u"\\settings", "old");
    // A fresh file with default rights would fail here both ways: a usual umask of 022 turns 0666
    // into 0644, and 0644 would open a 0600 file to others.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0666)}) {
        fs::permissions(storage.store() / "settings", mode);
        EXPECT_TRUE(replace_file(u"\\settings", "new"));
        EXPECT_EQ(fs::status(storage.store() / "settings").permissions(), mode);
    }
}

TEST_F(Storage, ListingsHoldOnlyWhatCanBeOpened) {
    // A backslash would read as a separator in a device path, and the last two names are not valid
    // UTF-8, so none of the three has a usable device name.
    for (const char* name : {"song.mp3", ".hidden", "back\\slash", "latin\xE9", "over\xC0\xAFlong"})
        test::write_file(storage.card() / name, "x");
    // Opening a pipe for reading normally blocks until a writer comes, so it must be refused
    // without waiting.
    mkfifo((storage.card() / "pipe").c_str(), 0600);
    fs::create_symlink("song.mp3", storage.card() / "link");
    fs::create_symlink("nowhere", storage.card() / "broken");

    EXPECT_THAT(find_names(u"\\Storage Card\\*", EntryKind::file),
                UnorderedElementsAre(u"song.mp3", u"link"));
    EXPECT_FALSE(OpenFile::open(u"\\Storage Card\\pipe", Access::read));
    EXPECT_FALSE(OpenFile::open(u"\\Storage Card", Access::read));
}

TEST_F(Storage, MasksKnowStarsAndQuestionMarks) {
    for (const char* name : {"Song_1.mp3", "song_22.WAV", "[a].mp3", "readme"})
        test::write_file(storage.store() / name, "");
    // A question mark needs exactly one character, so "song_?.*" leaves out song_22.WAV and
    // "readme?" finds nothing. Brackets are plain characters, and "*.*" also takes a name without
    // a dot. In "*e*e" the stars cover "r" and "adm" of readme.
    const std::pair<std::u16string, std::vector<std::u16string>> cases[] = {
        {u"SONG_*", {u"Song_1.mp3", u"song_22.WAV"}},
        {u"song_?.*", {u"Song_1.mp3"}},
        {u"*.mp3", {u"Song_1.mp3", u"[a].mp3"}},
        {u"[a]*", {u"[a].mp3"}},
        {u"*e*e", {u"readme"}},
        {u"*.*", {u"Song_1.mp3", u"song_22.WAV", u"[a].mp3", u"readme"}},
        {u"readme?", {}},
    };
    for (const auto& [mask, names] : cases)
        EXPECT_THAT(find_names(u"\\" + mask, EntryKind::file), UnorderedElementsAreArray(names));
}

} // namespace
} // namespace platform

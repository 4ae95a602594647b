/*
 * Checks files, file information, free space, file times and folder searches against a test
 * storage that maps the program's paths to host files. Tests set up contents through the storage,
 * act through the classes of `os`, and compare what the storage or the host file system then
 * shows. Failures are part of the contract: they appear as zero counts, false results or noted
 * errors.
 */
#include "base/os/file.h"
#include "base/os/file_info.h"
#include "base/os/file_system.h"
#include "base/os/finder.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace os {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so no file is left from one to the next.
struct Files : testing::Test {
    test::TestStorage storage;
};

TEST_F(Files, EachModeStartsWhereItShould) {
    const std::pair<File::Mode, std::string_view> cases[] = {
        {File::mode_read, "abcd"},
        {File::mode_create, "XY"},
        {File::mode_append, "abcdXY"},
        {File::mode_update, "XYcd"},
    };
    // The contents are restored for each mode. Update overwrites from the start and keeps the
    // rest, while create drops the old contents.
    for (const auto& [mode, contents] : cases) {
        storage.write(u"%app_path%/f", "abcd");
        File file(u"%app_path%/f", mode);
        EXPECT_EQ(file.write(test::as_bytes("XY")), mode == File::mode_read ? 0 : 2);
        EXPECT_EQ(file.has_failed(), mode == File::mode_read);
        // The file is still open, so a write has to be visible without closing it.
        EXPECT_EQ(storage.read(u"%app_path%/f"), contents);
    }
}

TEST_F(Files, ThePositionMayPassTheEndButNotTheStart) {
    storage.write(u"\\f", "abcd");
    File file(u"\\f", File::mode_read);
    std::uint8_t bytes[8];

    // A skip returns the distance moved. From 10, going back 11 would pass the start and INT_MAX
    // more would overflow an int, so both move nothing; -9 then leads to 1, where "bcd" remains.
    // None of this counts as a failure.
    EXPECT_EQ(file.skip(10), 10);
    EXPECT_EQ(file.read(bytes), 0);
    EXPECT_EQ(file.skip(-11), 0);
    EXPECT_EQ(file.skip(INT_MAX), 0);
    EXPECT_EQ(file.skip(-9), -9);
    EXPECT_EQ(file.read(bytes), 3);
    EXPECT_FALSE(file.has_failed());

    // After a noted error even a seek to the start, otherwise possible, is refused.
    static_cast<liba::ResourceWriter&>(file).add_error(u"broken");
    EXPECT_FALSE(file.seek(0));
}

TEST_F(Files, AMissingFileAndOneOf2GBDoNotOpen) {
    storage.write(u"\\big", "");
    // Sizes and positions are ints: INT_MAX bytes still fit, one byte more, 1U << 31, does not.
    std::filesystem::resize_file(storage.host_path(u"\\big"), INT_MAX);
    EXPECT_EQ(File(u"\\big", File::mode_read).size(), INT_MAX);
    std::filesystem::resize_file(storage.host_path(u"\\big"), 1U << 31);

    for (const auto* path : {u"\\missing", u"\\big"}) {
        File file(path, File::mode_read);
        std::uint8_t byte[1];
        EXPECT_THAT(file.get_errors(), ElementsAre(u"can't open file"));
        EXPECT_EQ(file.read(byte) + file.size() + file.skip(1) + file.tell(), 0);
    }
}

TEST_F(Files, InfoDescribesAndRemovesFilesAndEmptyFolders) {
    create_directories(u"%windows%/a/b/");
    storage.write(u"%windows%/a/b/song.mp3", "abc");
    FileInfo folder(u"%windows%/a/b");
    // The case differs from the stored name, yet the same file has to be found, and later removed,
    // through it.
    FileInfo file(u"%windows%/a/b/SONG.MP3");

    EXPECT_EQ(folder.attributes, FileInfo::attribute_directory);
    EXPECT_EQ(FileInfo(u"%windows%/a/b/*.mp3").size, 3U);
    EXPECT_GE(file.time.year, 2024);
    // What may still be written, which is never all of a volume that holds a file.
    EXPECT_GT(get_free_space(folder.path), 0);
    EXPECT_LT(get_free_space(folder.path),
              std::filesystem::space(storage.host_path(folder.path)).capacity);

    // The order matters: the folder still holds the song here and can go only after the file has
    // been removed.
    EXPECT_FALSE(folder.remove());
    EXPECT_EQ(folder.last_error, std::errc::directory_not_empty);
    EXPECT_TRUE(file.remove());
    EXPECT_TRUE(folder.remove());
    EXPECT_FALSE(FileInfo(folder.path).exists());
    EXPECT_FALSE(FileInfo(u"").exists());
    EXPECT_EQ(get_free_space(folder.path), 0);
}

TEST(DateTime, BreaksAFileTimeDown) {
    DateTime time;
    // Counts units of 100 ns since 1601, so the last seven digits, 5,000,000, are the 500 ms. The
    // day is a leap day in a century year, a Tuesday, with Sunday as 0.
    time.set(125'963'012'965'000'000);
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.day_of_week),
              std::tuple(2000, 2, 29, 2));
    EXPECT_EQ(std::tie(time.hour, time.minute, time.second, time.millisecond),
              std::tuple(12, 34, 56, 500));
}

TEST_F(Files, AFinderReportsFilesBeforeFoldersUntilToldToStop) {
    struct Recorder : Finder {
        // The path is recorded before `go_on` is consulted, so the file that ends the search is
        // still seen.
        bool on_file(const std::u16string& path) override { return on_folder(path) && go_on; }
        bool on_folder(const std::u16string& path) override {
            seen.push_back(path);
            return true;
        }
        std::vector<std::u16string> seen;
        bool go_on = true;
    };
    // The folder a.lng also matches the file pattern but must be reported once, as a folder. It
    // sorts before z.lng, so the expected order shows that files really come first.
    for (const auto* path : {u"%app_path%/z.lng", u"%app_path%/z.txt", u"%app_path%/a.lng/b.lng"})
        storage.write(path, "");

    Recorder all;
    all.find(u"%app_path%", u"*.lng", u"*", Finder::Depth::recursive);
    EXPECT_THAT(all.seen, ElementsAre(u"%app_path%\\z.lng", u"%app_path%\\a.lng",
                                      u"%app_path%\\a.lng\\b.lng"));

    Recorder first;
    first.go_on = false;
    first.find(u"%app_path%", u"*.lng", u"*");
    EXPECT_THAT(first.seen, ElementsAre(u"%app_path%\\z.lng"));
}

} // namespace
} // namespace os

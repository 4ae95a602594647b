/*
 * Checks how paths are split, joined, expanded and compared, with both separators accepted as
 * input.
 */
#include "base/os/path.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace os {
namespace {

TEST(Path, ComesApartAtEitherSeparator) {
    // A trailing separator leaves stem and extension empty, and the parent is then one level up:
    // "\a\b\" gives "\a\". A name that starts with its only dot is all extension.
    const struct {
        std::u16string_view path, directory, parent, stem, extension;
    } cases[] = {
        {u"\\a/b.tar.gz", u"\\a/", u"\\a/", u"b.tar", u"gz"},
        {u"\\a\\b\\", u"\\a\\b\\", u"\\a\\", u"", u""},
        {u"archive.d/file", u"archive.d/", u"archive.d/", u"file", u""},
        {u".profile", u"", u"", u"", u"profile"},
        {u"\\", u"\\", u"", u"", u""},
        {u"", u"", u"", u"", u""},
    };
    for (const auto& [path, directory, parent, stem, extension] : cases) {
        EXPECT_EQ(get_directory(path), directory);
        EXPECT_EQ(get_parent_directory(path), parent);
        EXPECT_EQ(get_file_stem(path), stem);
        EXPECT_EQ(get_extension(path), extension);
    }
    EXPECT_EQ(join_path(u"", u"x"), u"x");
    // The slash is turned into a backslash and no second separator is added.
    EXPECT_EQ(join_path(u"/", u"x"), u"\\x");
}

TEST(Path, ExpandsOneExactMacroAtItsStart) {
    const test::TestStorage storage;
    // A macro counts only at the start and in its exact case, and text may follow it directly.
    // Slashes become backslashes even where nothing is expanded.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"%app_path%/a/b", u"\\Program Files\\Chimeforge\\a\\b"},
        {u"%app_full_name%.txt", u"\\Program Files\\Chimeforge\\Chimeforge.txt"},
        {u"%app_name%", u"Chimeforge"},
        {u"%windows%/%windows%", u"\\Windows\\%windows%"},
        {u"%programs%", u"\\Windows\\Start Menu\\Programs"},
        {u"%APP_PATH%/a", u"%APP_PATH%\\a"},
    };
    for (const auto& [path, expanded] : cases)
        EXPECT_EQ(expand_macros(path), expanded);

    // Case is ignored beyond ASCII too, as is one trailing separator, but not two.
    EXPECT_TRUE(is_same_path(u"%my_documents%/Ä.PNG", u"\\my documents\\ä.png\\"));
    EXPECT_FALSE(is_same_path(u"a", u"a\\\\"));
    // The first argument is the prefix, so the longer path does not start the shorter one.
    EXPECT_TRUE(starts_with_path(u"/A/", u"\\a\\b"));
    EXPECT_FALSE(starts_with_path(u"\\a\\b", u"\\a"));
}

} // namespace
} // namespace os

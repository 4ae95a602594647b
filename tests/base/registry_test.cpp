/*
 * Checks a registry that is kept as a text file. The tests edit that file directly or damage it,
 * then read and write through the registry functions, which must notice outside changes and leave
 * lines they do not understand in place.
 */
#include "base/os/registry.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace os {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct Registry : testing::Test {
    static constexpr std::u16string_view file = u"%windows%/registry.reg";
    static constexpr std::u16string_view key = u"HKEY_CURRENT_USER\\Key";

    // Reading is expected to succeed even where no usable number is stored; the result is then 0.
    static std::uint32_t dword(std::u16string_view name) {
        std::uint32_t value = 0;
        EXPECT_TRUE(read_registry_dword(key, name, value));
        return value;
    }

    test::TestStorage storage;
};

TEST_F(Registry, AReadMakesTheKeyAndSeesEveryOutsideEdit) {
    EXPECT_EQ(dword(u"N"), 0U);
    EXPECT_THAT(storage.read(file), HasSubstr("[HKEY_CURRENT_USER\\Key]"));

    // Edits of the same size, faster than the file's time stamp moves.
    for (unsigned number = 1; number < 10; ++number) {
        // One digit each time keeps the size equal, so neither size nor time stamp gives the edit
        // away. Key and name differ in case from those asked for, and the spaces around the equals
        // sign must be accepted.
        storage.write(file, "[hkey_current_user\\KEY]\r\n\"n\" = dword:" + std::to_string(number));
        EXPECT_EQ(dword(u"N"), number);
    }
}

TEST_F(Registry, DamagedLinesAreSkippedAndSurviveAWrite) {
    // In turn: a bad number, a name without its closing quote, bytes that are not UTF-8, and a
    // section without its bracket. B between them is good, 0x1f = 31, while Text holds a string
    // and so reads as 0.
    storage.write(file, "[HKEY_CURRENT_USER\\Key]\n"
                        "\"A\"=dword:nonsense\n"
                        "\"Open=dword:1\n"
                        "\xFF\xFE\n"
                        "\"B\"=dword:0000001f\n"
                        "\"Text\"=\"1\"\n"
                        "[HKEY_CURRENT_USER\\Other\n"
                        "\"C\"=dword:1\n");
    ASSERT_TRUE(write_registry_string(key, u"New", u"\\Windows\\Rings/a.mp3"));

    EXPECT_EQ(dword(u"B"), 31U);
    // C follows the broken section line and must not be found under the key before it.
    EXPECT_EQ(dword(u"A") + dword(u"Text") + dword(u"C"), 0U);
    EXPECT_THAT(storage.read(file), HasSubstr("\"A\"=dword:nonsense\n"));
    // Backslashes are doubled in the file, the slash is not.
    EXPECT_THAT(storage.read(file), HasSubstr(R"("New"="\\Windows\\Rings/a.mp3")"));
}

TEST_F(Registry, AnyTextIsReadBackAsItWasWritten) {
    // Each text serves as name and value alike: empty, ending in a backslash, looking like a
    // section or an escape, with half a surrogate pair, and with a zero inside.
    for (const auto& text :
         {u""s, u"\\"s, u"\"\n[X]\r\t\\x0041"s, u"Я\U0001F514\xD800"s, u"a\0b"s}) {
        ASSERT_TRUE(write_registry_string(key, text, text));
        EXPECT_EQ(platform::find_registry_entry(*split_registry_path(key), text).value,
                  platform::RegistryValue(text));
    }
}

TEST_F(Registry, AWriteThatCannotBeStoredSaysSo) {
    // The root must be spelled in its exact case when writing, although the file may hold it in
    // lower case.
    EXPECT_FALSE(write_registry_string(u"hkey_current_user\\Key", u"A", u"text"));
    EXPECT_FALSE(write_registry_string(u"HKEY_USERS\\two\nlines", u"A", u"text"));
    std::filesystem::remove(storage.host_path(file));
    // A folder in the file's place makes storing impossible.
    std::filesystem::create_directory(storage.host_path(file));
    EXPECT_FALSE(write_registry_string(key, u"A", u"text"));
}

} // namespace
} // namespace os

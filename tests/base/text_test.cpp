/*
 * Checks number parsing, the conversion between bytes and UTF-16, case mapping and the reader of
 * language files. Most tests run through tables of input and expected result; the translator gets
 * each text as a file in the test storage.
 */
#include "base/liba/conversions.h"
#include "base/liba/string_translator.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace liba {
namespace {

using namespace std::string_view_literals;

TEST(ParseInt, ReadsASignAndDigitsAndWrapsAround) {
    constexpr int untouched = 99;
    // An empty `rest` means failure. Without anything behind the sign the value stays untouched,
    // but "-x" sets it to 0 and still fails. 4294967297 is 2^32 + 1 and wraps to 1.
    const struct {
        std::u16string_view text;
        int value;
        std::optional<std::u16string_view> rest;
    } cases[] = {
        {u"  -42abc", -42, u"abc"}, {u"+007", 7, u""},
        {u"", untouched, {}},       {u"   ", untouched, {}},
        {u"-", untouched, {}},      {u"-x", 0, {}},
        {u"4294967297", 1, u""},    {u"-2147483648", INT_MIN, u""},
    };
    for (const auto& [text, expected, rest] : cases) {
        int value = untouched;
        EXPECT_EQ(parse_int(text, value), rest);
        EXPECT_EQ(value, expected);
    }
}

TEST(CodePage, IsWindows1252AndKeepsEveryByte) {
    EXPECT_EQ(widen("\x80\x9F\xE4"), u"€Ÿä");
    // U+0080 has no byte of its own, since 0x80 stands for the euro sign, so it becomes a question
    // mark like the Cyrillic letter.
    EXPECT_EQ(narrow(u"€ä\u0080Я"), "\x80\xE4??");
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(narrow(widen(bytes)), bytes);
}

TEST(CaseMapping, CoversAllOfUnicode) {
    // U+10400 takes two UTF-16 units that must be mapped together, while half a pair passes
    // unchanged.
    EXPECT_EQ(to_lower(u"ÄЯΩ\U00010400\xD800Z"), u"äяω\U00010428\xD800z");
    // The sharp s keeps its place, as its capital form would need two letters.
    EXPECT_EQ(to_upper(u"äяß"), u"ÄЯß");
}

TEST(StringTranslator, ParsesLanguageFiles) {
    const test::TestStorage storage;
    const std::u16string missing = u"<missing>";
    // White space ends a key, and an equals sign goes with it only if white space follows. A key
    // alone on its line takes the next line as its text, and a repeated key keeps the last text.
    // Files without FF FE are read as Windows-1252; with it, an odd number of bytes makes the load
    // fail.
    const struct {
        std::string_view file;
        std::u16string_view key, text;
    } cases[] = {
        {"Key  two words \r\nNext x", u"Key", u"two words "},
        {"Key= kept", u"Key", u" kept"},
        {"Key=Text more", u"Key=Text", u"more"},
        {"Key\nNext text", u"Key", u"Next text"},
        {"// Key Text\n//Key Text", u"Key", missing},
        {"/Key Text", u"/Key", u"Text"},
        {"A 1\nA 2", u"A", u"2"},
        {"A 1", u"a", missing},
        {"Last", u"Last", u""},
        {"A \xE4", u"A", u"ä"},
        {"\xFF\xFE"
         "A\0 \0\x2F\x04"sv,
         u"A", u"Я"},
        {"\xFF\xFE"
         "A\0 \0\x2F\x04\n"sv,
         u"A", missing},
    };
    for (const auto& [file, key, text] : cases) {
        storage.write(u"\\a.lng", file);
        EXPECT_EQ(StringTranslator(u"\\a.lng").translate(key, missing), text) << file;
    }
}

TEST(StringTranslator, KeepsWhatItHadWhenALoadFails) {
    const test::TestStorage storage;
    storage.write(u"\\a.lng", "A 1");
    StringTranslator translator(u"\\a.lng");

    // The failed load must clear neither the entries nor the name of the file they came from.
    EXPECT_FALSE(translator.load(u"\\b.lng"));
    EXPECT_EQ(translator.file_name(), u"\\a.lng");
    EXPECT_EQ(translator.translate(u"A", {}), u"1");
}

} // namespace
} // namespace liba

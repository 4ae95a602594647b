/*
 * Checks a reader that walks through the entries of a zip archive and reads stored ones like
 * files. The archives are made by the zip command from three files of known content and, for the
 * last test, damaged by hand.
 */
#include "base/liba/zip_file.h"
#include "tests/support/test_storage.h"

#include <cstring>
#include <gmock/gmock.h>

namespace liba {
namespace {

struct Zip : testing::Test {
    Zip() {
        storage.write(u"\\dir\\first.txt", "0123456789");
        storage.write(u"\\second.txt", std::string(1000, 'a'));
        storage.write(u"\\third.txt", "3");
    }

    void make_archive(const std::string& options) {
        // The entries get the order of these arguments, on which the tests of the walk rely.
        test::run_command("cd " + test::shell_word(storage.store()) + " && zip -q " + options +
                          " a.zip dir/first.txt second.txt third.txt");
    }

    static std::string read(ZipFile& zip, int count) {
        // The buffer has the full size asked for, but only the bytes that were delivered are
        // returned.
        std::vector<std::uint8_t> bytes(count);
        return {bytes.begin(), bytes.begin() + zip.read(bytes)};
    }

    test::TestStorage storage;
};

TEST_F(Zip, ReadsStoredEntriesAndStaysInsideThem) {
    make_archive("-0");
    ZipFile zip(u"\\a.zip");
    ASSERT_TRUE(zip.find(u"third.txt"));
    // This entry lies before the one just found, so a search is not bound to go forward. Case and
    // separator do not matter.
    ASSERT_TRUE(zip.find(u"DIR\\First.txt"));

    EXPECT_EQ(zip.skip(2), 2);
    // Ends at 5 of 10 bytes, so going back 6 is refused and the large read below gets the
    // remaining five, not bytes of the next entry.
    EXPECT_EQ(read(zip, 3), "234");
    EXPECT_EQ(zip.skip(-6), 0);
    EXPECT_FALSE(zip.seek(-1));
    EXPECT_EQ(read(zip, 100), "56789");
    EXPECT_EQ(zip.skip(1), 0);
    EXPECT_TRUE(zip.seek(INT_MAX));
    EXPECT_EQ(read(zip, 1), "");

    EXPECT_EQ(zip.next_entry(), u"second.txt");
    EXPECT_FALSE(zip.find(u"fourth.txt"));
    EXPECT_FALSE(ZipFile(u"\\missing.zip").find(u"third.txt"));
}

TEST_F(Zip, ACompressedEntryEndsTheWalk) {
    make_archive("-9");
    ZipFile zip(u"\\a.zip");
    // Ten different digits do not shrink, so zip stores them even at -9. The thousand letters of
    // second.txt are compressed and end the walk before third.txt.
    EXPECT_TRUE(zip.find(u"dir/first.txt"));
    EXPECT_FALSE(zip.find(u"third.txt"));
}

TEST_F(Zip, AnEntryThatDoesNotLieInsideTheArchiveEndsTheWalk) {
    // -X leaves out additional fields, so the first header takes 30 bytes plus 13 for the name.
    // Data starts at 43, and a size of -43 would lead back to 0.
    make_archive("-0 -X");
    std::string bytes = storage.read(u"\\a.zip");
    constexpr int sizes_position = 18;
    // The first of these would lead back to the entry's own header.
    for (const std::int32_t size : {-43, INT_MAX, static_cast<int>(bytes.size())}) {
        // The compressed and the plain size lie side by side and are equal for a stored entry, so
        // both are changed. The archive's whole length is too much as well, since the data starts
        // behind the header.
        const std::int32_t sizes[] = {size, size};
        std::memcpy(&bytes[sizes_position], sizes, sizeof sizes);
        storage.write(u"\\a.zip", bytes);
        EXPECT_EQ(ZipFile(u"\\a.zip").next_entry(), u"") << size;
    }
}

} // namespace
} // namespace liba

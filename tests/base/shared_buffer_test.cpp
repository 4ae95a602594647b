/*
 * Checks that buffers share one block of bytes until a view of it is written to, which then gets a
 * copy of its own, also when the views belong to different threads.
 */
#include "base/liba/shared_buffer.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>
#include <thread>

namespace liba {
namespace {

std::string text_of(const SharedBuffer& buffer) {
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

TEST(SharedBuffer, CopiesOnlyWhenASharedViewIsWrittenTo) {
    SharedBuffer whole(test::as_bytes("abcdefgh"));
    SharedBuffer part(whole, 2, 3);
    EXPECT_EQ(part.data(), whole.data() + 2);

    part.fill('x');
    EXPECT_EQ(text_of(part), "xxx");
    EXPECT_EQ(text_of(whole), "abcdefgh");

    const std::uint8_t* bytes = whole.data();
    // Assigning a part of itself leaves a single owner, as `part` already has its own copy, so
    // writing needs no new block.
    whole = SharedBuffer(whole, 4, 4);
    EXPECT_EQ(whole.get_writable_data().data(), bytes + 4);
    // Only 2 of the 3 bytes fit behind position 2, and the count says so.
    EXPECT_EQ(whole.write_at(2, part), 2);
    EXPECT_EQ(text_of(whole), "efxx");
}

TEST(SharedBuffer, ViewsOfOneBlockCanBeWrittenOnDifferentThreads) {
    for (int round = 0; round < 200; ++round) {
        SharedBuffer mine(test::as_bytes("abcd"));
        // The capture shares the block with `mine`, so both fills race to detach from it. Many
        // rounds make an overlap likely.
        std::jthread other([theirs = mine]() mutable { theirs.fill('t'); });
        mine.fill('m');
        other.join();
        ASSERT_EQ(text_of(mine), "mmmm");
    }
}

} // namespace
} // namespace liba

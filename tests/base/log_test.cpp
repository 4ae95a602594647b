/*
 * Checks the log file, its switch and the fatal error that writes to it. Text goes in through
 * `log()` and is read back through the storage, which also does the switching.
 */
#include "base/os/fatal_error.h"
#include "base/os/log.h"
#include "base/os/registry.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>
#include <thread>

namespace os {
namespace {

struct Log : testing::Test {
    test::TestStorage storage;
};

TEST_F(Log, StartsAnewEachTimeItIsSwitchedOn) {
    log() << "unheard";
    EXPECT_FALSE(exists(storage.host_path(u"%app_full_name%.txt")));

    storage.switch_log(true);
    log() << 5 << " " << 2.5 << u" Я\n";
    // The literal is split because "\xFE5" would be read as one hex escape. FF FE marks UTF-16 in
    // little-endian order.
    EXPECT_THAT(storage.read(u"%app_full_name%.txt"), testing::StartsWith("\xFF\xFE"
                                                                          "5"));
    storage.switch_log(false);
    log() << "unheard";
    EXPECT_EQ(storage.log_text(), "5 2.500000 Я\n");

    storage.switch_log(true);
    EXPECT_TRUE(write_registry_string(u"HKEY_USERS\\Key", u"Name", u"text"));
    // The earlier text is gone, and the registry write has left its own trace.
    EXPECT_EQ(storage.log_text(), "xxxxx 0\nxxxxx 1\nxxxxx 3\n");
}

TEST_F(Log, CanBeSwitchedWhileAnotherThreadWrites) {
    const std::jthread writer([](const std::stop_token& stop) {
        // The reference is taken once and must stay usable through all 50 switches. At the end of
        // the test the jthread requests the stop and joins, before the storage goes.
        liba::TextOStream& held = log();
        while (!stop.stop_requested())
            held << "text";
    });
    for (int round = 0; round < 50; ++round) {
        storage.switch_log(round % 2 == 0);
        log() << round;
    }
}

TEST_F(Log, AFatalErrorIsLoggedAndShownAndEndsTheProcessAsAFailure) {
    storage.switch_log(true);
    // The error runs in a child process, whose error output is matched; the log file it leaves is
    // read by the parent.
    EXPECT_EXIT(fatal_error(u"the place", u"the message"), testing::ExitedWithCode(1),
                "the message");
    EXPECT_EQ(storage.log_text(), "Gluck: the message @ the place\n");
}

} // namespace
} // namespace os

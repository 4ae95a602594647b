/*
 * Assigns a ringtone again and again, letting one more storage call succeed each time, until a run
 * meets no failure. Each run puts files and registry back to a known state, switches the failures
 * on from within the user's script and returns the report shown on the screen, which the test
 * compares with what is really stored. It does this once with a single failing call and once with
 * all calls failing from that point.
 */
#include "app/settings.h"
#include "app/skins.h"
#include "base/os/registry.h"
#include "tests/storage_faults/failing_calls.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_program.h"

#include <gmock/gmock.h>
#include <set>

namespace app {
namespace {

using test::FailingCalls;
using test::TestProgram;
using testing::ElementsAre;

constexpr std::u16string_view song = u"\\Storage Card\\Song.mp3";
constexpr std::u16string_view earlier = u"\\Windows\\Rings/Song_001.mp3";
constexpr std::u16string_view made = u"\\Windows\\Rings/Song_002.mp3";

struct StorageFaults : testing::TestWithParam<FailingCalls::Duration> {
    /// Assigns all of the song while the calls after the first few fail. Gives the report.
    std::u16string assign(int good_calls, const char* only = nullptr) {
        // After a wait in vain, each further run would wait as long again.
        if (HasFailure()) return {};
        // Song_001 is taken by the earlier ringtone, so a new one gets 002; a file left from the
        // run before would change that name.
        std::filesystem::remove(storage.host_path(made));
        storage.write(earlier, "earlier");
        EXPECT_TRUE(os::write_registry_string(u"HKEY_CURRENT_USER\\ControlPanel\\Sounds\\RingTone0",
                                              u"Sound", earlier));
        program.remember_selection(song);

        std::u16string report;
        auto& user = program.user().press(platform::VK_RETURN, 3);
        // Failures start as a scripted step just before the key press, so neither the preparation
        // above nor the program's start uses up good calls.
        user.then([&] { FailingCalls::start(good_calls, GetParam(), only); }).left_soft_key();
        program.await_report().then([&] { report = TestProgram::report(); });
        user.press(platform::VK_RETURN);
        EXPECT_EQ(program.run(), 0);
        return report;
    }

    TestProgram program{test::DeviceKind::pocket_pc, {176, 220}};
    test::TestStorage& storage = program.storage();
    /// Holds the pictures, so that hundreds of runs need not load them again.
    const tessel::Properties skin{default_skin, {176, 220}};
};

TEST_P(StorageFaults, WhicheverCallFailsTheReportIsTrueAndNothingIsLost) {
    storage.write(song, test::encode_sweep(test::encodings::mp3, 0.5));
    // An entry that the assignment has no business with; it must survive every failed save of the
    // registry.
    ASSERT_TRUE(os::write_registry_string(u"HKEY_USERS\\Other", u"Name", u"kept"));
    EXPECT_EQ(assign(0, "statvfs"), u"The ringtone could not be made.") << "no free space is known";
    EXPECT_TRUE(FailingCalls::stop());
    // So many good calls are never used up, so this run succeeds and gives the file that later
    // runs are compared with.
    assign(INT_MAX);
    FailingCalls::stop();
    const std::string whole_ringtone = storage.read(made);

    std::set<std::u16string> reports;
    bool has_failed_a_call = true;
    // stop() tells whether a call was made to fail. With 0, 1, 2 and so on good calls, the loop
    // ends after the first run that needed no more than it was allowed.
    for (int good_calls = 0; has_failed_a_call && !HasFailure(); ++good_calls) {
        SCOPED_TRACE(good_calls);
        const std::u16string report = assign(good_calls);
        has_failed_a_call = FailingCalls::stop();
        reports.insert(report);

        // Both reports that begin with "Ringtone" promise a saved file, so it must be complete;
        // otherwise no partial file may remain beside the earlier one.
        if (report.starts_with(u"Ringtone"))
            EXPECT_TRUE(storage.read(made) == whole_ringtone);
        else
            EXPECT_THAT(program.ringtones(), ElementsAre("Song_001.mp3"));
        // A ringtone that was saved but not assigned must leave the registry pointing to the
        // earlier one.
        EXPECT_EQ(program.assigned_ringtone(),
                  report.starts_with(u"Ringtone assigned") ? made : earlier);

        EXPECT_EQ(storage.read(earlier), "earlier");
        EXPECT_EQ(Settings::load().selected_path, song);
        EXPECT_THAT(storage.read(u"%windows%/registry.reg"), testing::HasSubstr("\"kept\""));
    }
    // Guards against a loop that ends too soon: all three outcomes must have turned up.
    EXPECT_EQ(reports.size(), 3U) << "assigned, only saved, and not made";
}

INSTANTIATE_TEST_SUITE_P(Durations, StorageFaults,
                         testing::Values(FailingCalls::Duration::once,
                                         FailingCalls::Duration::from_then_on));

} // namespace
} // namespace app

/*
 * Follows the steps from choosing a file to hearing the marked stretch, on every kind of device.
 * Each test queues keys, waits and checks, and the run plays them against the program's clock, so
 * the times in a script add up to positions in the song. The step made by shows ties panel,
 * progress bar, play box and speaker together: a position above zero requires sound, and zero
 * requires silence.
 */
#include "gui/controls/check_box.h"
#include "gui/controls/progress.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_program.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::TestProgram;

// The progress bar gives a fraction of the song, and multiplying by this length turns it into
// seconds.
constexpr double song_seconds = 10;

struct Steps : testing::TestWithParam<DeviceKind> {
    Steps() {
        program.storage().write(u"\\Storage Card\\Song.wav",
                                test::encode_sweep(test::encodings::pcm, song_seconds));
        program.remember_selection(u"\\Storage Card\\Song.wav");
    }

    /// A step that checks the panel, and where in the song the playing is; 0 for silence.
    auto shows(std::u16string panel, double seconds) {
        return [=, this] {
            const double shown =
                TestProgram::get<tessel::ControlProgress>(u"pbPosition").get_progress();
            EXPECT_EQ(TestProgram::panel(), panel);
            EXPECT_NEAR(shown * song_seconds, seconds, 0.05);
            EXPECT_EQ(TestProgram::get<tessel::ControlCheckBox>(u"chkPlay").is_checked(),
                      seconds > 0);
            EXPECT_EQ(program.host().sound().has_open_speaker(), seconds > 0);
        };
    }

    TestProgram program{GetParam()};
    test::Script& user = program.user();
};

// Playing begins one second after the selection: at 990 ms there is silence, and 2010 ms later, at
// 3 seconds, the song is at 2. The start is set there and the finish at 3.
TEST_P(Steps, LeadFromAFileToAStretchThatCanBeHeardAgain) {
    user.choose(u"Select").wait(990ms).then(shows(u"panelStart", 0));
    user.wait(2010ms).then(shows(u"panelStart", 2));
    user.choose(u"Start").wait(1s).then(shows(u"panelFinish", 3));
    user.choose(u"Finish").wait(100ms).then(shows(u"panelSave", 0));

    // The stretch from 2 to 3 plays without that delay, so 900 ms lead to 2.9 and 1100 ms to
    // silence.
    user.press(VK_RETURN).wait(900ms).then(shows(u"panelSave", 2.9));
    user.wait(200ms).then(shows(u"panelSave", 0));
    // A second press while the stretch plays stops it.
    user.press(VK_RETURN).wait(100ms).press(VK_RETURN).wait(100ms).then(shows(u"panelSave", 0));

    // Marking again forgets both marks, and the end of the file then counts as the finish.
    user.press(VK_DOWN, 3).press(VK_RETURN).wait(10900ms).then(shows(u"panelStart", 9.9));
    // 10900 + 200 ms less the delay of one second is 10.1, just past the end of the song.
    user.wait(200ms).then(shows(u"panelSave", 0));
    user.press(VK_DOWN).press(VK_RETURN);

    EXPECT_EQ(program.run(), 0);
    // The last two presses end the program, so the script must not run out.
    EXPECT_FALSE(user.ran_out());
    EXPECT_GT(program.host().keep_awake_count(), 0);
}

TEST_P(Steps, CancelAndBackReturnToTheListInSilence) {
    // Going back after 500 ms falls within the delay, and the sound that was about to begin must
    // not come later.
    user.press(VK_RETURN).wait(500ms).back().wait(2s).then(shows(u"panelFile", 0));
    // Here the start is already set, and the song is playing when it is cancelled.
    user.press(VK_RETURN).wait(2s).press(VK_RETURN).choose(u"Cancel").wait(100ms);
    user.then(shows(u"panelFile", 0));
    program.mark(1s, 2s).press(VK_RETURN).back().wait(3s).then(shows(u"panelFile", 0));
    program.run();
}

TEST_P(Steps, SeekingIsHeardAtOnceAndStaysBetweenTheStartAndTheEnd) {
    // Each key moves by half a second: 1 second played, twice 0.5 and another 0.2 make 2.2, where
    // the start is set next.
    user.press(VK_RETURN).wait(2s).press(VK_RIGHT, 2).wait(200ms).then(shows(u"panelStart", 2.2));
    // From 2.5 the left key would lead to 2.0, but the start holds it at 2.2, and 100 ms later it
    // is 2.3.
    user.press(VK_RETURN).wait(300ms).press(VK_LEFT).wait(100ms).then(shows(u"panelFinish", 2.3));
    // 2.3 + 1.5 - 0.5 + 0.1 = 3.4.
    user.press(VK_RIGHT, 3).press(VK_LEFT).wait(100ms).then(shows(u"panelFinish", 3.4));
    // The middle of the bar is second 5 of 10.
    program.tap(u"pbPosition").wait(100ms).then(shows(u"panelFinish", 5.1));
    user.then([&] {
        // A point near the left end stands for a time before the start, so playing goes on from
        // 2.2 again.
        const POINT left_end{20, TestProgram::middle_of(u"pbPosition").y};
        for (const auto action : {PointerEvent::Action::press, PointerEvent::Action::release})
            program.host().queue(PointerEvent{action, left_end});
    });
    user.wait(100ms).then(shows(u"panelFinish", 2.3));
    // Twenty steps are 10 seconds, which leads past the end and counts as the finish.
    user.press(VK_RIGHT, 20).wait(100ms).then(shows(u"panelSave", 0));

    // The next song has no start yet.
    user.back().press(VK_RETURN).wait(1300ms).press(VK_LEFT).wait(100ms);
    // After 0.3 seconds of playing, the left key stops at 0 and not at the start of the song
    // before.
    user.then(shows(u"panelStart", 0.1));
    program.run();
}

// The steps can still be taken without any sound; the failure is reported when the ringtone is
// made, and nothing is written or assigned.
TEST_P(Steps, AFileThatIsNoAudioStaysSilentAndMakesNoRingtone) {
    program.storage().write(u"\\Storage Card\\Song.wav", std::string(5000, 'x'));
    program.mark(1s, 2s).then(shows(u"panelSave", 0)).choose(u"Assign");
    program.await_report().then(
        [] { EXPECT_EQ(TestProgram::report(), u"The ringtone could not be made."); });
    user.press(VK_RETURN).then(shows(u"panelFile", 0));
    program.run();
    EXPECT_THAT(program.ringtones(), testing::IsEmpty());
    EXPECT_EQ(program.assigned_ringtone(), u"");
}

INSTANTIATE_TEST_SUITE_P(Devices, Steps, testing::ValuesIn(test::all_device_kinds));

} // namespace
} // namespace app

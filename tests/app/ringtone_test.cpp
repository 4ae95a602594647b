/*
 * Checks how a ringtone is named, cut from a song, saved and assigned. The naming tests call the
 * function directly on a temporary storage. The others queue user input and checks as a script,
 * and nothing of it happens until run is called. So the song and any obstacle must be in place
 * first, and results such as the list of ringtones are read after the run or inside a step. The
 * pitch of a sweep tells which moment of the song a stretch of the ringtone came from.
 */
#include "app/unique_file_name.h"
#include "gui/controls/progress.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_program.h"
#include "tests/support/wait_for.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::TestProgram;
using testing::ElementsAre;
using testing::IsEmpty;

// The number follows the highest one found after the prefix, whatever the case of the letters or
// the extension: 007 and 012 give 013. Digits count up to the first other character, so 12abc is
// 12, while x and -50 count for nothing. A folder of that name counts too, and numbers may pass
// the range of 32 bits.
TEST(UniqueName, CountsOnFromTheHighestNumberPresent) {
    const std::pair<std::vector<std::u16string>, std::u16string> cases[] = {
        {{}, u"Song_001.mp3"},
        {{u"Song_007.mp3", u"song_012.wav"}, u"Song_013.mp3"},
        {{u"Song_999.mp3"}, u"Song_1000.mp3"},
        {{u"Song_x.mp3", u"Song_12abc.mp3", u"Song_-50.mp3", u"Other_099.mp3"}, u"Song_013.mp3"},
        {{u"Song_001.mp3\\a folder"}, u"Song_002.mp3"},
        {{u"Song_2147483647.mp3", u"Song_2147483648.mp3"}, u"Song_2147483649.mp3"},
    };
    for (const auto& [present, name] : cases) {
        const test::TestStorage storage;
        for (const std::u16string& file : present)
            storage.write(u"\\Rings\\" + file, "");
        // The folder is passed on as it was given, and a slash comes before the name.
        EXPECT_EQ(make_unique_file_name(u"\\Rings\\", u"Song_", u"mp3"), u"\\Rings/" + name);
    }
}

TEST(UniqueName, AvoidsADanglingLinkAndFitsTheFileSystem) {
    const test::TestStorage storage;
    // A check that follows links would find nothing here and hand out number 1, which is taken.
    create_symlink("nowhere", storage.store() / "Song_001.mp3");
    EXPECT_EQ(make_unique_file_name(u"\\", u"Song_", u"mp3"), u"/Song_002.mp3");

    // 255 bytes leave room for 123 letters of two bytes, and not for half of a character more.
    const std::u16string fitting(123, u'я');
    // The 123 letters take 246 bytes and _001.mp3 takes 8, which makes 254; one more letter would
    // make 256. The note takes two UTF-16 units, so a cut between them would leave half a
    // character.
    for (const auto& [tail, name] : {std::pair(u"яя_", u"_001.mp3"), {u"🎵_", u"_002.mp3"}}) {
        const std::u16string path = make_unique_file_name(u"\\", fitting + tail, u"mp3");
        ASSERT_EQ(path, u'/' + fitting + name);
        // With the first name taken, the second prefix, which is cut to the same letters, must get
        // number 2.
        storage.write(path, "");
    }
}

struct Ringtone : testing::Test {
    static constexpr std::u16string_view song = u"\\Storage Card\\Song.mp3";

    // This selects the song by its path; the tests write the file themselves before they run the
    // program.
    Ringtone() { program.remember_selection(song); }

    void put_song(const test::Encoding& encoding = test::encodings::mp3) {
        program.storage().write(song, test::encode_sweep(encoding, 6));
    }

    /// Adds steps that read the report and dismiss it.
    test::Script& expect_report(std::u16string text) {
        // The step runs long after this function has returned, so it holds its own copy of the
        // text.
        return program.await_report()
            .then([=] { EXPECT_EQ(TestProgram::report(), text); })
            .press(VK_RETURN);
    }

    // Runs the program itself, so it has to come after all other steps of a test.
    void expect_failure() {
        expect_report(u"The ringtone could not be made.").then(back_at_the_list);
        program.run();
        EXPECT_THAT(program.ringtones(), IsEmpty());
    }

    static void back_at_the_list() { EXPECT_EQ(TestProgram::panel(), u"panelFile"); }

    /// Marks the song as it plays, saves the ringtone and decodes it.
    test::Sound save(Milliseconds start, Milliseconds finish) {
        program.mark(start, finish);
        program.tap(u"btnSave");
        expect_report(u"Ringtone saved as\\n Song_001.mp3 in \\Windows\\Rings")
            .then(back_at_the_list);
        program.run();
        // The name is fixed, so this works while no earlier ringtone has taken number 1.
        return test::decode_with_ffmpeg(program.storage().read(u"%windows%/Rings/Song_001.mp3"));
    }

    TestProgram program;
};

struct RingtoneOfEach : Ringtone, testing::WithParamInterface<test::Encoding> {};

// With marks at 1.5 and 4 seconds, second 1 of the ringtone is what was heard at 1.5 + 1 = 2.5.
// The stretch is 2.5 seconds long, and 2.4 to 2.7 are accepted. Saving must leave the assigned
// ringtone alone.
TEST_P(RingtoneOfEach, HoldsWhatWasHeardBetweenTheMarks) {
    put_song(GetParam());
    const test::Sound sound = save(1500ms, 4s);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_NEAR(sound.sweep_time_at(1), program.heard().sweep_time_at(2.5), 0.1);
    // The encoder's delay and its last frame add a little silence.
    EXPECT_NEAR(sound.seconds(), 2.55, 0.15);
    EXPECT_EQ(program.assigned_ringtone(), u"");
}

INSTANTIATE_TEST_SUITE_P(Formats, RingtoneOfEach,
                         testing::Values(test::encodings::pcm, test::encodings::adpcm,
                                         test::encodings::mp3_vbr, test::encodings::vorbis,
                                         test::encodings::musepack));

// Tremor takes a stream again of its serial number for one with the first, and claims only the
// second's length. The preview plays all of it, and marks after the claim are cut as heard.
TEST_F(Ringtone, OfAFileThatPlaysLongerThanItClaimsHoldsWhatWasHeard) {
    const std::string half = test::encode_sweep(test::encodings::vorbis, 3);
    program.storage().write(song, half + half);
    // Each half lasts 3 seconds, so both marks lie beyond the claimed end, and second 0.5 of the
    // ringtone belongs to 4.5 of the song.
    const test::Sound sound = save(4s, 5s);
    EXPECT_NEAR(sound.sweep_time_at(0.5), program.heard().sweep_time_at(4.5), 0.1);
    EXPECT_NEAR(sound.seconds(), 1.05, 0.15);
}

// The earlier file forces the name Song_002 and must keep its contents. The registry is read while
// the report is still on show, before the key that dismisses it.
TEST_F(Ringtone, IsInTheRegistryBeforeItIsReportedAsAssignedAndTheProgramEnds) {
    put_song();
    program.storage().write(u"%windows%/Rings/Song_001.mp3", "earlier");
    program.mark(1s, 2s);
    program.tap(u"btnAssign");
    program.await_report().then(
        [] { EXPECT_EQ(TestProgram::assigned_ringtone(), u"\\Windows\\Rings/Song_002.mp3"); });
    expect_report(u"Ringtone assigned:\\n Song_002.mp3 in \\Windows\\Rings");

    EXPECT_EQ(program.run(), 0);
    // The script still had time left, so it was the program that ended by itself after the
    // assignment.
    EXPECT_FALSE(program.user().ran_out());
    EXPECT_EQ(program.storage().read(u"%windows%/Rings/Song_001.mp3"), "earlier");
}

TEST_F(Ringtone, IsOnlyReportedAsSavedWhenTheRegistryRefusesIt) {
    put_song();
    // A directory in the place of the registry's file makes writing the registry fail.
    create_directory(program.storage().host_path(u"%windows%/registry.reg"));
    program.mark(1s, 2s).left_soft_key();
    expect_report(u"Ringtone saved as\\n Song_001.mp3 in \\Windows\\Rings").then(back_at_the_list);
    program.run();
    EXPECT_THAT(program.ringtones(), ElementsAre("Song_001.mp3"));
}

// Without a wait between the presses the finish stays at the very beginning, which counts as not
// set. The ringtone then holds the whole song of 6 seconds plus the encoder's padding.
TEST_F(Ringtone, RunsToTheEndWhenNoFinishWasSet) {
    put_song();
    program.user().press(VK_RETURN, 3).left_soft_key();
    program.await_report();
    program.run();
    EXPECT_NEAR(
        test::decode_with_ffmpeg(program.storage().read(u"%windows%/Rings/Song_001.mp3")).seconds(),
        6.1, 0.1);
}

// Unlike a missing finish, a finish equal to a start of 1 second leaves nothing to convert and is
// reported as a failure.
TEST_F(Ringtone, IsNotMadeOfAnEmptyStretch) {
    put_song();
    program.mark(1s, 1s).left_soft_key();
    expect_failure();
}

// Cancel wins even over finished work: the file already has its final name when the button is
// tapped, and must be gone afterwards.
TEST_F(Ringtone, IsNotKeptAfterCancelEvenWhenItWasComplete) {
    put_song();
    program.mark(1s, 2s).left_soft_key().then([&] {
        // The clock stands still, so the form does not notice that the worker has finished.
        EXPECT_TRUE(test::wait_for([&] {
            return !program.storage().read(u"%windows%/Rings/Song_001.mp3").empty();
        })) << "the ringtone is not written";
    });
    program.tap(u"btnCancel");
    expect_failure();
}

TEST_F(Ringtone, IsNotLeftHalfMadeWhenTheWindowIsClosed) {
    // Hours of silence, in a header that leaves the length open.
    std::string wav = test::make_wav(1, 44100, {});
    // The last four bytes of a WAV file without samples are the size of its data.
    wav.replace(wav.size() - 4, 4, test::little_endian(INT_MAX, 4));
    program.storage().write(song, wav);
    // At 44100 samples of two bytes a second, a billion bytes last about 11300 seconds, so the
    // conversion is still going on when the window closes.
    resize_file(program.storage().host_path(song), 1'000'000'000);

    program.user().press(VK_RETURN, 3).left_soft_key().then([&] {
        EXPECT_EQ(TestProgram::form(), u"FormConverting");
        // While it is being written, the ringtone has a name that begins with a dot.
        EXPECT_THAT(program.ringtones(), ElementsAre(testing::StartsWith(".")));
    });
    // Closing before any progress would not show that a conversion under way is stopped and its
    // file removed.
    program.user().wait_until([] {
        return TestProgram::get<tessel::ControlProgress>(u"pbConverting").get_progress() > 0;
    });
    program.user().request_close();

    EXPECT_EQ(program.run(), 0);
    EXPECT_FALSE(program.user().ran_out());
    EXPECT_THAT(program.ringtones(), IsEmpty());
    EXPECT_EQ(program.assigned_ringtone(), u"");
}

} // namespace
} // namespace app

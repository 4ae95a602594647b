/*
 * Drives whole conversions of generated songs against a temporary device storage and judges them
 * by the file left on disk. Most tests write a source, then call convert(), which steps a
 * Conversion to its end, destroys it and checks that the output folder holds the ringtone or
 * nothing. Tests of interrupted work, a taken name, free space or threads handle a Conversion
 * themselves. Marks given as start and finish count bytes of decoded PCM, so their worth in
 * seconds depends on the source's rate and channels.
 */
#include "app/conversion.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_failure.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_storage.h"
#include "tests/support/wait_for.h"

#include <gmock/gmock.h>
#include <thread>

namespace app {
namespace {

using namespace test;

class Converting : public testing::Test {
protected:
    static constexpr std::u16string_view source = u"\\Storage Card\\song";
    static constexpr std::u16string_view output = u"\\Rings\\ringtone.mp3";

    Converting() { create_directory(storage.store() / "Rings"); }

    // Counts entries under whatever name, so an unfinished file shows up here as well as a
    // finished ringtone.
    std::ptrdiff_t files_left() const {
        return std::distance(std::filesystem::directory_iterator(storage.store() / "Rings"), {});
    }

    static void run(Conversion& conversion) {
        while (!conversion.is_done())
            conversion.step();
    }

    /// Whether a ringtone was made. A file must remain then, and only then.
    bool convert(
        int start = 0, int finish = 0, const std::function<void()>& after_a_step = [] {}) {
        // A ringtone from an earlier call would hold the name and be counted by the checks below.
        remove(storage.host_path(output));
        bool made = false;
        {
            Conversion conversion(source, output, start, finish);
            // One step first, so that the callback meets a conversion that is already under way.
            conversion.step();
            after_a_step();
            run(conversion);
            made = conversion.is_made();
        }
        // Checked after the block has destroyed the conversion, since its clean-up is part of what
        // is tested. As a number, made is 1 or 0, which is also how many files may remain.
        EXPECT_EQ(exists(storage.host_path(output)), made);
        EXPECT_EQ(files_left(), made);
        return made;
    }

    /// The mark that a listener sets at that moment.
    static int mark_at(double seconds) {
        const auto chain = audio::PlayChain::create(source);
        const auto& reader = chain->reader();
        // A read may give fewer frames than were asked for, hence the loop. At 44100 Hz, 1.5
        // seconds are 66150 frames.
        for (int left = static_cast<int>(seconds * reader.sample_rate()); left > 0;)
            left -= chain->provider().read(left).frames();
        return reader.position_units() - reader.backlog_units(1);
    }

    Sound ringtone() const { return decode_with_ffmpeg(storage.read(output)); }

    TestStorage storage;
};

class ConvertingEach : public Converting, public testing::WithParamInterface<Encoding> {};

INSTANTIATE_TEST_SUITE_P(, ConvertingEach, testing::ValuesIn(encodings::all));

TEST_P(ConvertingEach, CutsTheMarkedStretchIntoAMonoMp3) {
    SCOPED_TRACE(GetParam().name);
    storage.write(source, encode_sweep(GetParam(), 5));
    ASSERT_TRUE(convert(mark_at(1.5), mark_at(3.5)));

    // The fields come out as codec, channels and bit rate: MP3, mono, 64000 bits a second.
    EXPECT_EQ(run_command("ffprobe -v error -show_entries stream=codec_name,channels,bit_rate "
                          "-of csv=p=0 " +
                          shell_word(storage.host_path(output))),
              "mp3,1,64000\n");

    // An encoder puts a little silence around what it is given.
    Sound sound = ringtone();
    const auto is_loud = [](int sample) { return std::abs(sample) > 6000; };
    auto& samples = sound.samples;
    // The base of the reverse iterator is the place just after the last loud sample, so that
    // sample stays and the quiet behind it goes.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), is_loud).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, is_loud));
    // What is heard a tenth of a second in should be the sweep at 1.6 seconds; less that tenth,
    // the cut began at 1.5. The next check does the same from the end: 3.4 + 0.1 = 3.5.
    EXPECT_NEAR(sound.sweep_time_at(0.1) - 0.1, 1.5, 0.1);
    EXPECT_NEAR(sound.sweep_time_at(sound.seconds() - 0.1) + 0.1, 3.5, 0.1);
    EXPECT_NEAR(sound.seconds(), 2, 0.1);
}

TEST_F(Converting, AlwaysComesToAnEnd) {
    const std::string wav = encode_sweep(encodings::pcm, 2);
    const std::string mp3 = encode_sweep(encodings::mp3, 2);
    const std::string musepack = encode_sweep(encodings::musepack, 2);
    std::string holed = encode_sweep(encodings::vorbis, 8);
    // One flipped bit spoils the checksum of the Ogg page that holds it. The rest must still be
    // converted, so at least 6.5 of the 8 seconds are expected.
    holed[holed.size() / 3] ^= 1;
    // Tremor takes the second for more of the first, whose length it counts from the second's.
    const std::string vorbis = encode_sweep(encodings::vorbis, 2);
    // Three streams of two seconds each, the second with the first's serial number and the third
    // in mono. At least 5.9 of the 6 seconds must come through.
    const std::string again =
        vorbis + vorbis +
        encode_sweep({"mono", "ffmpeg -v error -i in.wav -ac 1 -c libvorbis -f ogg out"}, 2);

    // A finish of 0 or -1 sets no limit here. In the WAV a second is 44100 * 4 = 176400 bytes, so
    // 176403 ends three bytes into a frame and must still give the whole second.
    const struct {
        const char* name;
        std::string file;
        int finish;
        double least_seconds;
    } cases[] = {
        {"no finish", wav, 0, 2},
        {"finish within a frame", wav, 44100 * 4 + 3, 1},
        {"finish beyond the end", wav, 1 << 30, 2},
        {"cut-off WAV", wav.substr(0, wav.size() / 2 + 1), -1, 0.99},
        {"cut-off Musepack", musepack.substr(0, musepack.size() / 2), 0, 1},
        {"large tags", make_id3v2_tag(std::string(500'000, 'x')) + mp3 + std::string(9000, 'x'), 0,
         2},
        {"hole in an Ogg stream", holed, 0, 6.5},
        {"an Ogg stream again of its serial number, then another", again, 0, 5.9},
    };
    for (const auto& [name, file, finish, least_seconds] : cases) {
        SCOPED_TRACE(name);
        storage.write(source, file);
        ASSERT_TRUE(convert(0, finish));
        // Only a lower bound, as the encoder's own silence makes a ringtone somewhat longer.
        EXPECT_GE(ringtone().seconds(), least_seconds);
    }
}

TEST_F(Converting, LeavesNoFileWhenThereIsNothingToEncode) {
    // One second at 8000 Hz in mono, which is 16000 bytes. A frame is two bytes, so 100 to 101
    // holds no whole frame, and a start of 16000 is the very end.
    const std::vector<std::int16_t> silence(8000);
    const std::string wav = make_wav(1, 8000, silence);
    const struct {
        const char* name;
        std::string file;
        int start;
        int finish;
    } cases[] = {
        {"not audio", "text", 0, 0},
        {"empty file", "", 0, 0},
        {"finish at the start", wav, 100, 100},
        {"finish before the start", wav, 200, 100},
        {"less than a frame", wav, 100, 101},
        {"start at the end", wav, 16000, 0},
        {"no PCM", encode_sweep({"32000", "lame --quiet --resample 32 in.wav out"}, 1), 0, 0},
        {"encoder error", make_wav(1, 500, silence), 0, 0},
    };
    for (const auto& [name, file, start, finish] : cases) {
        storage.write(source, file);
        EXPECT_FALSE(convert(start, finish)) << name;
    }
}

TEST_F(Converting, LeavesNoFileWhenItIsCutShort) {
    storage.write(source, encode_sweep(encodings::pcm, 1));
    // The temporary is destroyed at the end of this statement, after a single step, and has to
    // take its unfinished file with it.
    Conversion(source, output, 0, 0).step();
    EXPECT_EQ(files_left(), 0);

    {
        // A second at 64000 bits is 8000 bytes, so writing fails before the ringtone is complete.
        // The limit ends with the block.
        const FileSizeLimit full_disk(5000);
        EXPECT_FALSE(convert());
    }
    EXPECT_FALSE(convert(0, 0, [&] { fail_reads_of(storage.host_path(source)); }));

    // The output's folder does not exist. The conversion must still reach its end, or run() would
    // loop forever.
    Conversion nowhere(source, u"\\missing\\ringtone.mp3", 0, 0);
    run(nowhere);
    EXPECT_FALSE(nowhere.is_made());
}

TEST_F(Converting, ADeathLeavesNothingUnderTheNameAndTheNextConversionTidiesUp) {
    storage.write(source, encode_sweep(encodings::pcm, 1));
    const auto die_midway = [] {
        Conversion conversion(source, output, 0, 0);
        conversion.step();
        // SIGKILL cannot be handled, so no destructor gets to remove the unfinished file.
        raise(SIGKILL);
    };
    EXPECT_EXIT(die_midway(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(exists(storage.host_path(output)));
    // The leftover is not under the output's name. The convert() below accepts one file in the
    // folder, so it passes only if the leftover is gone.
    EXPECT_EQ(files_left(), 1);

    // One that is under way is no leftover.
    EXPECT_TRUE(convert(0, 0, [] { Conversion(source, u"\\Rings\\other.mp3", 0, 0).step(); }));
}

TEST_F(Converting, ReplacesNothingThatHasTakenTheName) {
    storage.write(source, encode_sweep(encodings::pcm, 0.1));
    const auto name = storage.host_path(output);
    // A link to nothing: exists() follows it and says no, although the name is taken. convert()
    // would remove the link first, so the conversion is run by hand.
    create_symlink(storage.store() / "elsewhere", name);
    {
        Conversion conversion(source, output, 0, 0);
        run(conversion);
        EXPECT_FALSE(conversion.is_made());
    }
    EXPECT_TRUE(is_symlink(name));
    EXPECT_FALSE(exists(name));
    // The one entry is the link itself; no unfinished file lies beside it.
    EXPECT_EQ(files_left(), 1);
}

TEST_F(Converting, GivesUpOnGigabytesWithoutAudioButKeepsWhatComesBefore) {
    const auto write_unfinished = [&](const Encoding& encoding) {
        storage.write(source, encode_sweep(encoding, 2));
        // Lengthens the file with zeros, in which a decoder finds no audio however far it reads.
        resize_file(storage.host_path(source), 2'000'000'000);
    };
    write_unfinished(encodings::mp3);
    EXPECT_FALSE(convert());
    // This finish comes before the zeros, so the conversion is complete without reading through
    // them.
    EXPECT_TRUE(convert(0, mark_at(1)));
    write_unfinished(encodings::vorbis);
    EXPECT_FALSE(convert());
}

TEST_F(Converting, NeedsRoomForAllOfTheSource) {
    storage.write(source, encode_sweep(encodings::pcm, 0.1));
    EXPECT_TRUE(Conversion(source, output, 0, 0).has_free_space());
    EXPECT_FALSE(Conversion(u"\\missing", output, 0, 0).has_free_space());

    // A sparse file of thirty years at 1 Hz, which would need eight terabytes.
    storage.write(source, make_wav(1, 1, {}).replace(40, 4, little_endian(0xFFFFFFFF, 4)));
    // At two bytes a second this is 1,000,000,000 seconds, and each becomes 8000 bytes of MP3. The
    // finish of 10 below would need little, yet the whole source counts.
    resize_file(storage.host_path(source), 2'000'000'000);
    EXPECT_FALSE(Conversion(source, output, 0, 10).has_free_space());
}

TEST_F(Converting, CanBeFollowedFromAnotherThread) {
    storage.write(source, encode_sweep(encodings::mp3, 3));
    Conversion conversion(source, output, mark_at(1), 0);
    // Taken before the worker starts, which is why the first value is sure to be 0.
    std::vector<double> seen{conversion.progress()};
    // Declared after the conversion, so it is joined before the conversion is destroyed.
    const std::jthread worker([&] { run(conversion); });
    EXPECT_TRUE(test::wait_for([&] {
        seen.push_back(conversion.progress());
        return conversion.is_done();
    }));
    EXPECT_EQ(seen.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    // Asked again after the end, because the last value in the list was read before is_done() and
    // may be older.
    EXPECT_EQ(conversion.progress(), 1);
    EXPECT_TRUE(conversion.is_made());
}

} // namespace
} // namespace app

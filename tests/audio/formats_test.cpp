/*
 * Checks the reading of each audio format, mostly by comparing the decoded sweep with what sox or
 * ffmpeg makes of the same file. The file is opened as a chain, whose provider gives the sound and
 * whose reader seeks and tells position, length and failure. A further group runs the same tests
 * on every format: pushing against pulling, seeking, and files that are cut off or fail. The end
 * and a failure are separate answers, and a reader that has failed is at its end as well.
 */
#include "tests/audio/audio_file_test.h"
#include "tests/support/read_failure.h"

namespace audio {
namespace {

using namespace test;

using Formats = AudioFileTest;

TEST_F(Formats, WavDecodesToExactlyWhatSoxGives) {
    const std::pair<Encoding, std::u16string_view> cases[] = {
        {encodings::pcm, u"PCM"},
        {encodings::adpcm, u"ADPCM"},
        {encodings::adpcm_mono, u"ADPCM"},
        {{"ffmpeg's ADPCM", "ffmpeg -v error -i in.wav -c adpcm_ms -f wav out"}, u"ADPCM"},
        {encodings::gsm, u"GSM"},
    };
    for (const auto& [encoding, name] : cases) {
        SCOPED_TRACE(encoding.name);
        const std::string file = encode_sweep(encoding, 2);
        const auto chain = open(file);
        ASSERT_TRUE(chain);
        EXPECT_TRUE(chain->format_name() == name);
        const Sound sound = pull_sound(*chain);
        // Decoding these formats leaves no freedom, so no sample may differ.
        EXPECT_EQ(rms_difference(sound, decode_with_sox(file)), 0);
        // ADPCM and GSM store whole blocks, so the sound may be a little longer than 2 seconds.
        // The reader must claim exactly what it gives.
        EXPECT_NEAR(sound.seconds(), 2, 0.05);
        EXPECT_DOUBLE_EQ(sound.seconds(), chain->reader().length_seconds());
    }
}

TEST_F(Formats, LossyFormatsDecodeToWithinTwoStepsOfFfmpeg) {
    const std::pair<Encoding, std::u16string_view> cases[] = {
        {encodings::mp3, u"mp3"},
        {{"VBR MP3", "lame --quiet -t -V0 in.wav out"}, u"mp3"},
        {encodings::mp3_22050, u"mp3"},
        {{"48000 Hz", "lame --quiet -t --resample 48 in.wav out"}, u"mp3"},
        {encodings::mp2, u"mp3"},
        {{"MP3 in a WAV file", "ffmpeg -v error -i in.wav -c libmp3lame -f wav out"}, u"mp3"},
        {encodings::vorbis, u"Vorbis"},
    };
    for (const auto& [encoding, name] : cases) {
        SCOPED_TRACE(encoding.name);
        const std::string file = encode_sweep(encoding, 2);
        const auto chain = open(file);
        ASSERT_TRUE(chain);
        EXPECT_TRUE(chain->format_name() == name);
        const Sound sound = pull_sound(*chain);
        const Sound expected = decode_with_ffmpeg(file);
        // Decoders round differently, so samples of 16 bits may differ slightly. The count is
        // checked separately because the difference covers the common part alone.
        EXPECT_LT(rms_difference(sound, expected), 2);
        EXPECT_EQ(sound.samples.size(), expected.samples.size());
    }
}

TEST_F(Formats, MusepackDecodesToWithinTwoStepsOfFfmpeg) {
    const std::string file = encode_sweep(encodings::musepack, 2);
    // A tag ahead of the stream must be skipped. ffmpeg gets the file without it.
    const auto chain = open(make_id3v2_tag("before the stream") + file);
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->format_name() == u"MPC");
    const Sound sound = pull_sound(*chain);
    EXPECT_EQ(sound.seconds(), 2);

    // ffmpeg keeps the delay of the synthesis filter.
    Sound expected = decode_with_ffmpeg(file);
    // The delay is 481 frames of two channels, 962 samples in all. Without the cut the sounds
    // would be out of step.
    expected.samples.erase(expected.samples.begin(), expected.samples.begin() + 481 * 2);
    EXPECT_LT(rms_difference(sound, expected), 2);
}

class EachFormat : public AudioFileTest, public testing::WithParamInterface<Encoding> {};

// The name of the encoding becomes part of the test's name, so it has to consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, EachFormat,
                         testing::Values(encodings::pcm, encodings::adpcm, encodings::gsm,
                                         encodings::mp3, encodings::vorbis, encodings::musepack),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(EachFormat, PushesWhatItWouldGiveWhenPulled) {
    const std::string file = encode_sweep(GetParam(), 2);
    // The temporary chain lives to the end of this statement, just long enough to be emptied.
    const std::string pulled = pull_bytes(open(file)->provider());

    const auto chain = open(file);
    FileReader& reader = chain->reader();
    Collector<PCMData> pushed;
    connect(chain->provider(), &pushed);
    // Nothing to play is no end: zero and negative amounts succeed and push nothing.
    EXPECT_TRUE(reader.play_forward(0) && reader.play_forward(-5));
    EXPECT_EQ(pushed.bytes, "");
    EXPECT_TRUE(reader.play_forward_seconds(1));
    EXPECT_NEAR(reader.position_seconds(), 1, 0.05);
    // One second is left of two, so the request for two more gives the rest and returns false.
    EXPECT_FALSE(reader.play_forward_seconds(2));
    EXPECT_TRUE(reader.is_end());
    EXPECT_TRUE(pushed.bytes == pulled);
}

TEST_P(EachFormat, SeeksAnywhereAndStaysInsideTheFile) {
    const auto chain = open(encode_sweep(GetParam(), 4));
    FileReader& reader = chain->reader();
    // The jumps go forward, back to the beginning and into the middle, and all but the first come
    // after the file was played to its end.
    for (const double seconds : {3.0, 0.0, 1.7}) {
        reader.seek_seconds(seconds);
        EXPECT_NEAR(pull_sound(*chain).sweep_time_at(0.2), seconds + 0.2, 0.06);
    }
    // The number is far beyond any integer, so it has to be limited before it is converted to
    // units.
    reader.seek_seconds(1e30);
    EXPECT_EQ(reader.position_units(), reader.length_units());
    EXPECT_EQ(pull_bytes(chain->provider()), "");
    // Positions outside the file lead to its nearest end, and that is not a failure.
    reader.seek_units(-1);
    EXPECT_EQ(reader.position_units(), 0);
    EXPECT_FALSE(reader.has_failed());
}

TEST_P(EachFormat, PlaysACutOffFileToItsRealEnd) {
    const std::string file = encode_sweep(GetParam(), 10);
    // Four tenths of the file and one byte more, so the cut need not fall on a whole block. Of 10
    // seconds about 4 remain.
    const auto chain = open(file.substr(0, file.size() * 4 / 10 + 1));
    ASSERT_TRUE(chain);
    FileReader& reader = chain->reader();
    const Sound sound = pull_sound(*chain);
    EXPECT_NEAR(sound.seconds(), 4, 1);
    // Whatever the header claimed, once the real end is reached the length agrees with it.
    EXPECT_EQ(reader.position_units(), reader.length_units());
    EXPECT_NEAR(reader.units_to_seconds(reader.length_units() - reader.backlog_units(1)),
                sound.seconds(), 0.1);

    // Second 9 was cut away, and the other position is the last unit. Neither may bring back more
    // than a remnant of sound.
    for (const int units : {reader.seconds_to_units(9), reader.length_units() - 1}) {
        reader.seek_units(units);
        EXPECT_LT(pull_sound(*chain).seconds(), 0.1);
    }
    EXPECT_FALSE(reader.has_failed());
}

TEST_P(EachFormat, TellsAFailingStorageAndAShrinkingFileFromTheEnd) {
    const std::string file = encode_sweep(GetParam(), 10);
    // Both mishaps strike after the file was opened. Reads then fail, or the last third is gone,
    // which differs from a file that was already short when it was opened.
    void (*const mishaps[])(const std::filesystem::path&) = {
        fail_reads_of, [](const auto& song) { resize_file(song, file_size(song) * 2 / 3); }};
    for (const auto mishap : mishaps) {
        // Second 9 of 10 lies behind the two thirds that are left, so the seek itself meets the
        // missing part; from 0 the playing runs into it.
        for (const double seconds : {0, 9}) {
            const auto chain = open(file);
            mishap(storage.host_path(path));
            chain->reader().seek_seconds(seconds);
            pull_bytes(chain->provider());
            EXPECT_TRUE(chain->reader().has_failed());
            EXPECT_TRUE(chain->reader().is_end());
        }
    }
}

// An empty file counts as an MP3 of no length, already at its end, whereas a missing file or one
// of other contents gives no chain.
TEST_F(Formats, WhatIsNotAudioGivesNoChainButAnEmptyFileDoes) {
    EXPECT_FALSE(PlayChain::create(u"\\missing.mp3"));
    EXPECT_FALSE(open(std::string(50000, 'x')));

    const auto empty = open("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->format_name() == u"mp3");
    EXPECT_TRUE(empty->reader().is_end());
    EXPECT_EQ(empty->reader().length_seconds(), 0);
}

TEST_F(Formats, AFileThatBeginsWithAnOggPageIsReadAsOggOrNotAtAll) {
    const std::string mp3 = encode_sweep(encodings::mp3, 1);
    // The MP3 frames further on must not be found once the file has begun like Ogg.
    EXPECT_FALSE(open("OggS" + std::string(100, '\0') + mp3));
    storage.write(u"\\tune.ogg", mp3);
    // The extension is no proof: the contents decide for MP3.
    const auto named_ogg = PlayChain::create(u"\\tune.ogg");
    ASSERT_TRUE(named_ogg);
    EXPECT_TRUE(named_ogg->format_name() == u"mp3");
}

TEST_F(Formats, MusepackOfVersion7IsAsLongAsItsFramesWhateverItClaims) {
    std::string file = make_musepack_7_silence(200);
    // The four bytes from the fourth on hold the number of frames. The true 200 must give exactly
    // 200 * 1152 units, the huge one a length within one frame of that.
    for (const std::uint32_t claimed : {200U, 0xFFFFFFFFU}) {
        const auto chain = open(file.replace(4, 4, little_endian(claimed, 4)));
        ASSERT_TRUE(chain);
        const int length = chain->reader().length_units();
        EXPECT_NEAR(length, 200 * 1152, claimed == 200 ? 0 : 1152);
        // 50 of the 200 frames are left, 57600 units.
        chain->reader().seek_units(150 * 1152);
        EXPECT_NEAR(pull_sound(*chain).samples.size() / 2.0, length - 150 * 1152, 1152);
        EXPECT_FALSE(chain->reader().has_failed());
    }
    // A claim of no frames at all gives no chain.
    EXPECT_FALSE(open(file.replace(4, 4, little_endian(0, 4))));
}

TEST_F(Formats, DamageThatStopsMusepackIsNotItsEnd) {
    std::string file = encode_sweep(encodings::musepack, 10);
    // The damage lies at about 2.5 of 10 seconds, so the sound stops well before 5.
    file.replace(file.size() / 4, 200, 200, '\xFF');
    const auto chain = open(file);
    EXPECT_LT(pull_sound(*chain).seconds(), 5);
    EXPECT_TRUE(chain->reader().is_end());
    EXPECT_TRUE(chain->reader().has_failed());

    // The stream is whole behind the damage, so a seek past it plays the last 2 seconds in full.
    chain->reader().seek_seconds(8);
    EXPECT_NEAR(pull_sound(*chain).seconds(), 2, 0.01);
}

} // namespace
} // namespace audio

/*
 * Checks MP3 reading from single frame headers up to whole files played through a chain. Most
 * tests glue encoded sweeps, tags and junk into one string, open it and compare what the provider
 * gives with the plain sound. A chain's reader and provider share one position, so a seek on the
 * reader decides what the provider gives next.
 */
#include "audio/formats/mp3/file_reader_mp3.h"
#include "audio/formats/mp3/id3_tag.h"
#include "audio/formats/mp3/mad_context.h"
#include "base/liba/byte_reader.h"
#include "tests/audio/audio_file_test.h"

namespace audio {
namespace {

using namespace test;
using namespace std::string_literals;

using Mp3 = AudioFileTest;

// A frame header has its highest byte first: 0xFFFB9000 comes out of little_endian() as 00 90 FB
// FF and is turned round to FF FB 90 00.
std::optional<MP3Header> parse(std::uint32_t bits) {
    std::string bytes = little_endian(bits, 4);
    std::ranges::reverse(bytes);
    return parse_mp3_header(as_bytes(bytes));
}

// The text must not be longer than the width, or the unsigned difference wraps and the string
// throws.
std::string field(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), '\0');
}

// The parts add up to the 128 bytes of a tag. The comment field ends in a zero byte, which marks
// the 7 after it as a track number; 17 is the genre.
const std::string id3v1 = "TAG" + field("Caf\xE9   ", 30) + field("Artist\0junk"s, 30) +
                          field("Album", 30) + "1999" + field("Comment", 29) + "\7\x11";

TEST(Mp3Header, GivesTheFormatAndLengthOfAFrame) {
    // In layer 3, 144 * 128000 / 44100 gives 417 bytes, and 418 with the padding bit. Layer 1
    // counts slots of four bytes: 12 * 32000 / 44100 is 8, padding makes it 9, so 36 bytes.
    const std::pair<std::uint32_t, std::array<int, 7>> cases[] = {
        {0xFFFB9000, {1, 3, 2, 44100, 128, 417, 1152}},
        {0xFFFB92C0, {1, 3, 1, 44100, 128, 418, 1152}},
        {0xFFFF1200, {1, 1, 2, 44100, 32, 36, 384}},
        {0xFFF5E800, {2, 2, 2, 16000, 160, 1440, 1152}},
        {0xFFF38000, {2, 3, 2, 22050, 64, 208, 576}},
        {0xFFE5E800, {3, 2, 2, 8000, 160, 2880, 1152}},
    };
    for (const auto& [bits, expected] : cases) {
        const MP3Header h = parse(bits).value();
        EXPECT_EQ((std::array{h.version, h.layer, h.channels, h.sample_rate, h.kilobits_per_second,
                              h.frame_length, h.samples_per_frame}),
                  expected);
    }
    // Each word spoils one part: the sync, the layer, the bit rate index (0, then 15) and the
    // sample rate index.
    for (const std::uint32_t bits : {0xFFDB9000, 0xFFF99000, 0xFFFB0000, 0xFFFBF000, 0xFFFB9C00})
        EXPECT_FALSE(parse(bits)) << std::hex << bits;
}

TEST_F(Mp3, NeedsTwoFramesAndHandsOutTheLastWithZerosAfterIt) {
    const std::string frame = "\xFF\xFB\x90\x00"s.append(413, 'x');
    EXPECT_FALSE(open(frame));
    EXPECT_FALSE(open(frame + id3v1));

    storage.write(path, frame + frame);
    FileReaderMP3 reader(path);
    EXPECT_EQ(reader.read(1).frame_length, 417);
    EXPECT_THAT(reader.read(1).buffer.bytes(),
                testing::ElementsAreArray(as_bytes(field(frame, 2000))));
    EXPECT_TRUE(reader.is_end());
}

TEST_F(Mp3, PlaysNothingOfALargeTagFromAnyPosition) {
    const std::string audio = encode_sweep(encodings::mp3, 1);
    const std::string expected = pull_bytes(open(audio)->provider());
    std::string art;
    // The tag is filled with real frames, so a search for a frame that starts inside it would find
    // sound to play.
    while (art.size() < 500'000)
        art += audio;

    const std::string file = make_id3v2_tag("first") + make_id3v2_tag(art) + audio;
    for (const int position : {0, 5, 250'000}) {
        const auto chain = open(file);
        chain->reader().seek_units(position);
        EXPECT_TRUE(pull_bytes(chain->provider()) == expected) << position;
    }
    EXPECT_FALSE(open(file.substr(0, 400'000)));
}

TEST_F(Mp3, ReadsOnThroughJunkToTheTrueEnd) {
    const std::string audio = encode_sweep(encodings::mp3, 1);
    const std::size_t bytes = pull_bytes(open(audio)->provider()).size();
    std::string junk(40'000, '\xFF');
    // A lone real header amid the 0xFF bytes has no second frame at the distance that it gives, so
    // it must not count as sound.
    junk.replace(20'000, 4, audio, 0, 4);

    const auto chain = open(junk + audio + junk + audio + junk + id3v1);
    EXPECT_EQ(pull_bytes(chain->provider()).size(), 2 * bytes);
    EXPECT_EQ(chain->reader().position_units(), chain->reader().length_units());
}

TEST_F(Mp3, StartsAfreshAfterWhateverLiesBetweenTwoFrames) {
    const std::string audio = encode_sweep({"192 kbit/s", "lame --quiet -t -b 192 in.wav out"}, 4);
    const auto peak = [&](const std::string& file) {
        const auto samples = pull_sound(*open(file)).samples;
        return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
    };
    // Where a frame in the middle starts.
    storage.write(path, audio);
    FileReaderMP3 reader(path);
    while (reader.position_units() < std::ssize(audio) / 2)
        reader.read(1);
    // After a read the position is where the next frame starts, so a gap put in here splits no
    // frame.
    const std::size_t middle = reader.position_units();

    // The frame after the gap draws on data that the frames before it did not leave. Decoded
    // against that, it clicks at about 1.25 times the peak of the sound.
    const std::string gaps[] = {std::string(20'000, '\0'), make_id3v2_tag("in the middle"),
                                audio.substr(middle + 4, 300)};
    for (const std::string& gap : gaps) {
        const std::string file = audio.substr(0, middle) + gap + audio.substr(middle);
        EXPECT_LT(peak(file), 1.1 * peak(audio)) << gap.size();
    }
}

TEST_F(Mp3, SoundsAfterASeekExactlyAsItDoesWhenPlayedThrough) {
    for (const Encoding& encoding : {encodings::mp3_vbr, encodings::mp3_thin}) {
        const auto chain = open(encode_sweep(encoding, 4));
        FileReader& reader = chain->reader();
        // The sound from each frame on, by the frame's place in the file.
        std::map<int, std::size_t> starts;
        std::string whole;
        for (PCMData frame; (frame = chain->provider().read(1152)).frames() > 0;) {
            // Noted before the block is added, so the place of a frame maps to the offset of its
            // first byte in the whole.
            starts[reader.position_units() - reader.backlog_units(1)] = whole.size();
            whole += liba::as_text(frame.buffer.bytes());
        }
        for (const int percent : {50, 10, 80, 0, 31}) {
            const int place = reader.length_units() * percent / 100;
            reader.seek_units(place);
            // A seek into the middle of a frame plays from the next frame that starts, which is
            // what lower_bound() finds.
            EXPECT_TRUE(pull_bytes(chain->provider()) ==
                        whole.substr(starts.lower_bound(place)->second))
                << encoding.name << " at " << percent;
        }
    }
}

TEST_F(Mp3, GivesNoSoundAtTheRatesThatAreNotDecoded) {
    const auto chain = open(encode_sweep({"32000", "lame --quiet --resample 32 in.wav out"}, 1));
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->provider().read(1).buffer.empty());
    EXPECT_TRUE(chain->reader().is_end());
}

TEST_F(Mp3, TakesItsTitleFromTheTagOrElseFromItsName) {
    const std::string audio = encode_sweep(encodings::mp3, 0.2);
    EXPECT_TRUE(open(audio)->title() == u"tune.any");
    EXPECT_TRUE(open(audio + id3v1.substr(0, 127))->title() == u"tune.any");
    EXPECT_TRUE(open(audio + id3v1)->title() == u"Café");

    // The path still holds the file opened last, the one with the whole tag.
    const ID3v1Tag tag(path);
    EXPECT_TRUE(tag.artist + tag.album + tag.year + tag.comment == u"ArtistAlbum1999Comment");
    EXPECT_EQ(std::tie(tag.present, tag.track, tag.genre), std::tuple(true, 7, 17));
}

TEST(Quantizing, CarriesTheErrorOnAndKeepsItBounded) {
    // One 16-bit step is 1 << 13 here, so the input is 16384.5 steps. The half left over is
    // carried on, and every second sample is rounded up by it.
    mad_fixed_t error = 0;
    for (const int expected : {16384, 16385, 16384, 16385})
        EXPECT_EQ(quantize_sample((1 << 27) + (1 << 12), error), expected);
    EXPECT_EQ(quantize_sample(-MAD_F_ONE, error), -32768);

    // Clipped samples must not pile up their excess in the error, or the silence after them would
    // be loud.
    for (int i = 0; i < 1152; ++i)
        ASSERT_EQ(quantize_sample(MAD_F_MAX, error), 32767);
    quantize_sample(0, error);
    EXPECT_LE(quantize_sample(0, error), 1);
}

} // namespace
} // namespace audio

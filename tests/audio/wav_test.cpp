/*
 * Builds WAV files in memory, patches header fields by offset and opens the result through the
 * fixture. The chain that comes back offers a reader, which counts in units of the encoded data,
 * and a provider, which returns PCM; a header that must be refused yields no chain. The later
 * tests go below the chain, to the classes that copy a header's extension and to the ADPCM
 * decoder.
 */
#include "audio/formats/wav/decoder_adpcm.h"
#include "audio/formats/wav/file_reader_wav.h"
#include "tests/audio/audio_file_test.h"

namespace audio {
namespace {

using namespace test;
using namespace std::string_literals;

using Wav = AudioFileTest;

// Where the fields of a header lie.
constexpr int fmt_at = 12, tag_at = 20, channels_at = 22, rate_at = 24, align_at = 32, bits_at = 34;
// These two exist only behind a 16-byte fmt body, which ends at 12 + 8 + 16 = 36; in `plain` the
// data chunk starts there.
constexpr int samples_per_block_at = 38, coefficient_count_at = 40;

// In two channels this is three frames of 4 bytes, 12 bytes in all.
const std::vector<std::int16_t> samples{1, 2, 3, 4, 5, 6};
const std::string plain = make_wav(2, 8000, samples);

// Overwrites `width` bytes and keeps the length, so several calls can be nested without moving
// later offsets. `file` is a copy, which leaves `plain` unchanged.
std::string with(std::string file, std::size_t offset, std::uint32_t value, int width = 2) {
    return file.replace(offset, width, little_endian(value, width));
}

std::string before_data(const std::string& chunk) {
    return std::string(plain).insert(plain.find("data"), chunk);
}

TEST_F(Wav, FindsTheWholeFramesOfTheData) {
    const std::size_t data_size_at = plain.find("data") + 4;
    const std::pair<const char*, std::string> cases[] = {
        {"odd chunk with its pad", before_data("LIST\3\0\0\0abc\0"s)},
        {"odd chunk without", before_data("LIST\3\0\0\0abc"s)},
        {"longer fmt chunk", with(before_data("\0\0"s), fmt_at + 4, 18)},
        {"chunk after the data", plain + "LIST\4\0\0\0abcd"s},
        {"streamed", with(plain, data_size_at, 0xFFFFFFFF, 4)},
        {"streamed with a size of 0", with(plain, data_size_at, 0, 4)},
        {"cut off within a frame", with(plain, data_size_at, 1000) + "abc"},
        {"12 bits in 16", with(plain, bits_at, 12)},
    };
    // Whatever surrounds the data, the same 12 bytes must be found. In the case that is cut off,
    // 15 bytes follow a claimed size of 1000, and the last 3 make no whole frame.
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        const auto chain = open(file);
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->reader().length_units(), 12);
        const PCMData block = chain->provider().read(100);
        EXPECT_EQ(to_samples(block.buffer.bytes()), samples);
        EXPECT_EQ(block.bits_per_sample, 16);
        // Byte 7 lies within the second frame, so the position falls back to that frame's start at
        // 4.
        chain->reader().seek_units(7);
        EXPECT_EQ(chain->reader().position_units(), 4);
    }
}

TEST_F(Wav, OnlyAChunkBehindItShowsThatDataOfSize0IsEmpty) {
    EXPECT_EQ(open(make_wav(2, 8000, {}) + "LIST\4\0\0\0abcd"s)->reader().length_units(), 0);

    // The sample count in the fact chunk, 8 bytes behind its name, is cleared as well, so the
    // length has to come from the bytes that are there.
    const std::string adpcm = encode_sweep(encodings::adpcm, 1);
    const std::string streamed =
        with(with(adpcm, adpcm.find("data") + 4, 0, 4), adpcm.find("fact") + 8, 0, 4);
    EXPECT_NEAR(open(streamed)->reader().length_seconds(), 1, 0.05);
}

TEST_F(Wav, RefusesHeadersThatItCannotDecode) {
    const std::string adpcm = encode_sweep(encodings::adpcm, 0.2);
    const std::string gsm = encode_sweep(encodings::gsm, 0.2);
    // Quiet PCM like this has a header of a 32-byte layer I frame every 32 bytes.
    std::vector<std::int16_t> quiet(2000, -1);
    // Samples 1, 17, 33 and so on become the bytes 10 00 behind the FF FF of a -1, which repeats
    // FF FF 10 00 every 32 bytes. A refused file that is then taken for MPEG audio would fail the
    // test.
    for (std::size_t i = 1; i < quiet.size(); i += 16)
        quiet[i] = 0x10;

    // A second field is patched where the first alone would also upset another check: 0 bits need
    // a block align of 2 * 0 / 8 = 0. The chunk size 0xFFFFFFF8 plus its 8-byte header wraps to 0
    // in 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"no channels", with(plain, channels_at, 0)},
        {"no rate", with(plain, rate_at, 0, 4)},
        {"negative rate", with(plain, rate_at, 0x80000000, 4)},
        {"no bits", with(with(plain, bits_at, 0), align_at, 0)},
        {"wrong block align", with(plain, align_at, 3)},
        {"chunk before fmt", std::string(plain).insert(fmt_at, "JUNK\0\0\0\0"s)},
        {"chunk beyond the end", before_data("LIST\xF8\xFF\xFF\xFF"s)},
        {"extensible", with(make_wav(2, 44100, quiet), tag_at, 0xFFFE)},
        {"float", with(make_wav(2, 44100, quiet), tag_at, 3)},
        {"ADPCM of 3 channels", with(adpcm, channels_at, 3)},
        {"ADPCM of 3 bits", with(adpcm, bits_at, 3)},
        {"ADPCM with 8 coefficients", with(adpcm, coefficient_count_at, 8)},
        {"ADPCM without samples", with(with(adpcm, samples_per_block_at, 0), align_at, 13)},
        {"ADPCM with a wrong block align", with(adpcm, align_at, 100)},
        {"ADPCM without fact", with(adpcm, adpcm.find("fact"), 'x')},
        {"GSM at 16000 Hz", with(gsm, rate_at, 16000)},
        {"GSM of half blocks", with(gsm, samples_per_block_at, 160)},
    };
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(open(file)) << name;
}

TEST_F(Wav, WritesTheExtensionThatItRead) {
    const auto check = [&](const Encoding& encoding, WAVInfo&& info) {
        const std::string wav = encode_sweep(encoding, 0.2);
        storage.write(path, wav);
        os::File source(path, os::File::mode_read);
        os::File copy(u"\\copy", os::File::mode_create);
        ASSERT_TRUE(info.read_info(source) && info.write_extension(copy));
        // From 36 up to the data chunk lie the extension and the chunks behind it, which must come
        // out byte for byte. The copy is still open here, so what was written must already have
        // reached the file.
        EXPECT_EQ(storage.read(u"\\copy"), wav.substr(36, wav.find("data") - 36));
    };
    check(encodings::adpcm, WAVInfoADPCM());
    check(encodings::gsm, WAVInfoGSM());
}

TEST_F(Wav, GsmReadsNoFurtherThanTheBlockThatIsAskedFor) {
    const auto chain = open(encode_sweep(encodings::gsm, 1));
    // A block holds 320 samples, so 3000 frames need 10 blocks, 3200 samples. The second read gets
    // the 200 left over and starts no further block.
    EXPECT_EQ(chain->provider().read(3000).frames(), 3000);
    EXPECT_EQ(chain->reader().position_units(), 10);
    EXPECT_EQ(chain->provider().read(3000).frames(), 200);
}

TEST(Adpcm, SilencesABlockWithAnUnknownPredictorAndSurvivesAGrowingStep) {
    // A block of 64 bytes: predictor 0, a step of 0x7FFF, two samples of 0, then 57 bytes of two
    // nibbles each. The nibble 7 enlarges the step each time, far beyond 32 bits before the 114
    // nibbles are through.
    const std::string ever_louder = "\0\xFF\x7F\0\0\0\0"s.append(57, '\x77');
    // Predictor 7 is one past the seven standard ones, 0 to 6.
    const std::string blocks = "\7" + ever_louder.substr(1) + ever_louder;
    const PCMData pcm =
        DecoderADPCM().decode({liba::SharedBuffer(as_bytes(blocks)), 1, 4, 8000, 64});

    // Each block gives 2 + 57 * 2 = 116 samples. The first is silent, the second starts with its
    // two header samples of 0 and then stays clipped at 32767.
    std::vector<std::int16_t> expected(116 + 2, 0);
    expected.resize(2 * 116, 32767);
    EXPECT_EQ(to_samples(pcm.buffer.bytes()), expected);
}

} // namespace
} // namespace audio

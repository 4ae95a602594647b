#include "audio/formats/vorbis/ogg_source.h"
#include "audio/pipeline/work_limit.h"
#include "tests/audio/audio_file_test.h"
#include "tests/support/made_up_vorbis.h"

#include <tremor/ivorbisfile.h>

// Tremor loses a few blocks when it gives up on a chain of streams halfway through opening it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisidec";
}

static bool fail_next_read = false;
static int reads = 0;

extern "C" long __real_ov_read(OggVorbis_File* file, char* bytes, int count, int* stream);
extern "C" long __wrap_ov_read(OggVorbis_File* file, char* bytes, int count, int* stream) {
    ++reads;
    return std::exchange(fail_next_read, false) ? OV_EBADLINK
                                                : __real_ov_read(file, bytes, count, stream);
}

namespace audio {
namespace {

using namespace test;

using Vorbis = AudioFileTest;

TEST_F(Vorbis, EachBlockOfAChainCarriesTheFormatOfItsStream) {
    const auto chain =
        open(encode_sweep(encodings::vorbis, 1) +
             encode_sweep({"mono", "ffmpeg -v error -i in.wav -ac 1 -ar 22050 -f ogg out"}, 1));
    std::map<std::pair<int, int>, int> frames;
    for (PCMData block; (block = chain->provider().read(100)).frames() > 0;) {
        EXPECT_LE(block.frames(), 100);
        frames[{block.channels, block.sample_rate}] += block.frames();
    }
    EXPECT_EQ(frames, (decltype(frames){{{2, 44100}, 44100}, {{1, 22050}, 22050}}));
    EXPECT_EQ(chain->reader().sample_rate(), 44100);
}

TEST_F(Vorbis, PositionsCountFromTheFirstSampleWhateverItsGranule) {
    const auto chain = open(encode_sweep(
        {"chain", "sox -R in.wav a.ogg && for offset in 1000 5; do ffmpeg -v error -i a.ogg "
                  "-c copy -output_ts_offset $offset -page_duration 300000 -f ogg -; done > out"},
        2));
    FileReader& reader = chain->reader();
    int frames = 0;
    for (PCMData block; (block = chain->provider().read(5000)).frames() > 0;)
        ASSERT_EQ(reader.position_units(), frames += block.frames());
    EXPECT_EQ(frames, reader.length_units());

    reader.seek_units(0);
    const std::string whole = pull_bytes(chain->provider());
    for (const int frame : {100, 50'000, 90'000, 150'000}) {
        reader.seek_units(frame);
        EXPECT_EQ(reader.position_units(), frame);
        EXPECT_TRUE(pull_bytes(chain->provider()) == whole.substr(frame * 4)) << frame;
    }
}

TEST_F(Vorbis, ChannelsComeInTheOrderOfAWavFile) {
    for (const std::string layout : {"3.0", "quad", "5.0", "5.1", "6.1", "7.1"}) {
        // The lowest tone is on the fourth channel, where there may be the bass.
        const std::string command =
            "ffmpeg -v error -f lavfi -i 'aevalsrc=sin(900*t)|sin(1300*t)|sin(1700*t)|sin(300*t)|"
            "sin(2100*t)|sin(2500*t)|sin(2900*t)|sin(3300*t):d=0.3' -af 'volume=0.5,channelmap="
            "channel_layout=" +
            layout + "' -c libvorbis -f ogg out";
        const std::string file = encode_sweep({layout, command}, 0);
        EXPECT_LT(rms_difference(pull_sound(*open(file)), decode_with_ffmpeg(file)), 2) << layout;
    }
}

/// All that Tremor is shown of a file, read from the start.
std::string shown_to_tremor(std::u16string_view path) {
    os::File file(path, os::File::mode_read);
    OggSource source(file);
    std::string shown;
    char buffer[4096];
    while (const auto count = OggSource::callbacks.read_func(buffer, 1, sizeof buffer, &source))
        shown.append(buffer, count);
    return shown;
}

/// A page of the stream after its last, on which no packet ends: empty, or the start of one.
std::string page_of_no_packet(const MadeUpVorbis& stream, std::uint8_t flags, int segments) {
    std::string page = "OggS" + std::string(1, '\0') + static_cast<char>(flags) +
                       std::string(8, '\xFF') + little_endian(stream.serial_number, 4) +
                       little_endian(static_cast<int>(stream.pages.size()) + 2, 4) +
                       std::string(4, '\0') + static_cast<char>(segments) +
                       std::string(segments, '\xFF') + std::string(255 * segments, '\0');
    auto* const bytes = reinterpret_cast<unsigned char*>(page.data());
    ogg_page made{bytes, 27 + segments, bytes + 27 + segments, 255 * segments};
    ogg_page_checksum_set(&made);
    return page;
}

// Tremor needs no page of a stream that is not Vorbis. Hidden, they never reach it in a seek.
TEST_F(Vorbis, PlaysBesideVideoThatTremorIsNeverShown) {
    const std::string file =
        encode_sweep({"with video",
                      "ffmpeg -v error -i in.wav -f lavfi -i testsrc=d=2:s=64x48:r=5 -map 0 -map 1 "
                      "-c:a libvorbis -c:v libtheora -f ogg out"},
                     2);
    ASSERT_NE(file.find("\x80theora"), std::string::npos);
    const auto chain = open(file);
    ASSERT_TRUE(chain);
    FileReader& reader = chain->reader();
    EXPECT_EQ(reader.length_units(), 2 * 44100);
    reader.seek_units(44100);
    EXPECT_EQ(pull_bytes(chain->provider()).size(), 44100 * 4);

    const std::string shown = shown_to_tremor(path);
    EXPECT_EQ(shown.find("theora"), std::string::npos);
    EXPECT_NE(shown.find("\1vorbis"), std::string::npos);
}

// Such a page has a granule of -1. Tremor would take it as the stream's end, and a file whose
// pages run on after its last page stops where that last page ends.
TEST_F(Vorbis, EndsWhereTheLastPageThatEndsAPacketSays) {
    constexpr std::uint8_t last = 4;
    const MadeUpVorbis first{.pages = {{0, {{0}}}, {5000, {{0}, {0}}}}, .serial_number = 1};
    const MadeUpVorbis second{.pages = {{0, {{0}}}, {3000, {{0}, {0}}}}, .serial_number = 2};
    const int length = open(first.to_bytes() + second.to_bytes())->reader().length_units();
    ASSERT_GT(length, 5000);

    const std::string ends[] = {
        page_of_no_packet(first, last, 0),
        page_of_no_packet(first, 0, 0),
        page_of_no_packet(first, 0, 10),
    };
    for (const std::string& end : ends) {
        EXPECT_EQ(open(first.to_bytes() + end + second.to_bytes())->reader().length_units(),
                  length);
        EXPECT_EQ(open(second.to_bytes() + first.to_bytes() + end)->reader().length_units(),
                  length);
    }

    const std::string tune = encode_sweep(encodings::vorbis, 1);
    const int tune_length = open(tune)->reader().length_units();
    std::string captures;
    while (captures.size() < 20 << 20)
        captures += "OggS" + std::string(60, '\0');
    for (const std::string& after : {std::string(20 << 20, '\0'), captures}) {
        const audio::WorkLimit limit;
        const auto chain = open(tune + after);
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->reader().length_units(), tune_length);
    }
}

TEST_F(Vorbis, TakesMegabytesOfCoverArtButNotWhatWouldTakeAllMemory) {
    EXPECT_TRUE(open(MadeUpVorbis{.empty_comments = 100, .cover_art = 4'000'000}.to_bytes()));
    EXPECT_FALSE(open(MadeUpVorbis{.empty_comments = 1'000'000}.to_bytes()));
    // Tremor keeps the comments of every stream of a chain.
    const auto covered = [](int serial_number) {
        return MadeUpVorbis{.cover_art = 6'000'000, .serial_number = serial_number}.to_bytes();
    };
    EXPECT_FALSE(open(covered(1) + covered(2)));
}

// libogg puts a packet together from pages in sequence, whether or not they are flagged as first or
// continued. Page 1 holds the comments and the start of a setup of 2 to the 17 or the 18 entries.
TEST_F(Vorbis, VetsTheHeadersThatTremorReadsWhateverTheFlagsOfTheirPages) {
    constexpr std::uint8_t continued = 1;
    constexpr std::uint8_t first = 2;
    const std::map<int, std::uint8_t> flags[] = {
        {{1, first}},
        {{2, first}},
        {{2, first | continued}},
        {{5, 0}},
        {{5, first | continued}},
        {{1, first}, {2, first}, {3, first | continued}},
    };
    for (const auto& page_flags : flags) {
        MadeUpVorbis stream{.codeword_length = 17, .page_fill = 4000, .page_flags = page_flags};
        EXPECT_TRUE(open(stream.to_bytes())) << testing::PrintToString(page_flags);
        stream.codeword_length = 18;
        EXPECT_FALSE(open(stream.to_bytes())) << testing::PrintToString(page_flags);
    }
}

// An encoder's packet holds a few bits a sample, and libogg holds one whole before Tremor has it.
TEST_F(Vorbis, LetsTremorHoldNoMoreOfAPacketThanItsStreamCanNeed) {
    const MadeUpVorbis stream{
        .pages = {{64, {{0}, std::string(20 << 20, '\0'), {0}}}, {128, {{0}}}}};
    storage.write(path, stream.to_bytes());
    const std::string shown = shown_to_tremor(path);

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(shown, ogg_sync_buffer(&sync, std::ssize(shown)));
    ogg_sync_wrote(&sync, std::ssize(shown));
    ogg_stream_state tremors;
    ogg_stream_init(&tremors, stream.serial_number);
    long most_held = 0;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        ogg_stream_pagein(&tremors, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&tremors, &packet) != 0) {
            // Tremor decodes it.
        }
        most_held = std::max(most_held, tremors.body_fill - tremors.body_returned);
    }
    ogg_stream_clear(&tremors);
    ogg_sync_clear(&sync);
    EXPECT_LT(most_held, 1 << 20);
}

TEST_F(Vorbis, TakesLargeSetupsButNoStreamOrChainThatWouldTakeAllMemory) {
    const auto chain_of = [](int streams, int codebooks, int codeword_length) {
        std::string file;
        for (int serial_number = 1; serial_number <= streams; ++serial_number)
            file += MadeUpVorbis{.codebooks = codebooks,
                                 .codeword_length = codeword_length,
                                 .serial_number = serial_number}
                        .to_bytes();
        return file;
    };
    EXPECT_TRUE(open(chain_of(1, 3, 17)));
    EXPECT_TRUE(open(chain_of(36, 3, 10)));
    EXPECT_FALSE(open(chain_of(36, 3, 17)));
    // Each channel has its long blocks of 8192 samples.
    EXPECT_TRUE(open(MadeUpVorbis{.channels = 8}.to_bytes()));
    EXPECT_FALSE(open(MadeUpVorbis{.channels = 255}.to_bytes()));
}

TEST_F(Vorbis, SeeksPastPacketsThatCannotBeDecoded) {
    // The packet 6 names a fourth mode or, of 64, ends before its window's shape.
    for (const int modes : {3, 64}) {
        const auto chain = open(MadeUpVorbis{
            .modes = modes,
            .pages = {{2064, {{0}, {2, 0}, {0}, {2, 0}, {6}}}, {1'000'000, {{6}, {6}}}}}
                                    .to_bytes());
        ASSERT_TRUE(chain);
        EXPECT_NE(pull_bytes(chain->provider()), "");
        chain->reader().seek_units(500'000);
        EXPECT_EQ(pull_bytes(chain->provider()), "");
    }
}

// Tremor leaves its state broken after an error, so it is asked nothing more: a skip does nothing.
TEST_F(Vorbis, ADecodingErrorIsAFailureAndTheEnd) {
    const auto chain = open(encode_sweep(encodings::vorbis, 1));
    FileReader& reader = chain->reader();
    chain->provider().read(16384);
    fail_next_read = true;
    EXPECT_EQ(pull_bytes(chain->provider()), "");
    EXPECT_TRUE(reader.has_failed());

    const int reads_before = reads;
    reader.seek_units(1000);
    EXPECT_TRUE(pull_bytes(chain->provider()).empty());
    EXPECT_EQ(reads, reads_before);
    EXPECT_TRUE(reader.is_end());
}

} // namespace
} // namespace audio

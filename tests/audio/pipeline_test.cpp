/*
 * Checks the blocks of PCM data, the way that stages hand them on, and the mixing to mono. A
 * source is connected to a consumer, after which blocks can be pushed from the source or pulled
 * from the far end; connecting to null ends both.
 */
#include "audio/encoding/mixer.h"
#include "tests/audio/audio_file_test.h"

#include <thread>

namespace audio {
namespace {

using test::Collector;
using testing::ElementsAreArray;

// Gives the same single stereo frame however many frames are asked for.
struct Source : Provider<PCMData> {
    PCMData read(int) override { return block; }

    PCMData block = test::make_pcm(std::vector<std::int16_t>{1000, 3000}, 2, 8000);
};

PCMData block_of(std::vector<std::uint8_t> bytes, int channels, int bits) {
    return {liba::SharedBuffer(bytes), channels, bits, 8000};
}

TEST(PCMData, CountsWholeFramesOfAWellFormedFormat) {
    // Ten bytes hold two and a half stereo frames, of which two count. Samples of 12 bits take two
    // bytes each, and a format of no channels or no bits gives 0 instead of a division by zero.
    const std::vector<std::uint8_t> ten(10);
    EXPECT_EQ(block_of(ten, 2, 16).frames(), 2);
    EXPECT_EQ(block_of(ten, 1, 12).frames(), 5);
    EXPECT_EQ(block_of(ten, 0, 16).frames(), 0);
    EXPECT_EQ(block_of(ten, 2, 0).frames(), 0);
}

TEST(Stages, CarryBlocksBothWaysUntilDisconnected) {
    Source source;
    Mixer mixer;
    Collector<PCMData> sink;
    connect(source, &mixer);
    connect(mixer, &sink);
    source.push(source.block);
    EXPECT_EQ(sink.bytes, test::little_endian(2000, 2));
    EXPECT_EQ(sink.pull(1).buffer.length(), 2);

    connect(source, nullptr);
    source.push(source.block);
    EXPECT_EQ(sink.bytes.size(), 2);
    EXPECT_TRUE(sink.pull(1).buffer.empty());
}

TEST(Stages, PushNothingToAConsumerOnceItIsDisconnected) {
    Source source;
    Collector<PCMData> sinks[2];
    // Declared after the source and the sinks, the thread is stopped and joined before they go,
    // also when an assertion leaves early.
    const std::jthread pusher([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            source.push(source.block);
    });
    for (int round = 0; round < 2000; ++round) {
        connect(source, &sinks[round % 2]);
        // Once connect() has returned, no push to the old sink may still be under way. Only then
        // can its bytes be cleared and read here without a lock.
        std::string& idle = sinks[1 - round % 2].bytes;
        idle.clear();
        std::this_thread::yield();
        ASSERT_TRUE(idle.empty());
    }
}

TEST(Mixer, AveragesTheChannelsOnTheSixteenBitScale) {
    // The mean of -3 and 0 is cut to -1. Unsigned 8-bit samples are centred on 127.5, so 128
    // becomes 0.5 * 256 = 128. Of wider samples the top 16 bits count: 0x1000 and 0x3000 give
    // 0x2000.
    const struct {
        PCMData block;
        std::vector<std::int16_t> mono;
    } cases[] = {
        {test::make_pcm(std::vector<std::int16_t>{1000, 3000, -3, 0}, 2, 8000), {2000, -1}},
        {test::make_pcm(std::vector<std::int16_t>{30000, 30000, 30003}, 3, 8000), {30001}},
        {block_of({0, 128, 255}, 1, 8), {-32640, 128, 32640}},
        {block_of({0, 255}, 2, 8), {0}},
        {block_of({0xFF, 0x00, 0x10, 0x01, 0x00, 0x30}, 2, 24), {0x2000}},
        {block_of({1, 2, 0x00, 0x80}, 1, 32), {-32768}},
    };
    for (const auto& [block, mono] : cases) {
        const PCMData mixed = mix_to_mono(block);
        EXPECT_THAT(test::to_samples(mixed.buffer.bytes()), ElementsAreArray(mono));
        EXPECT_EQ(std::tie(mixed.channels, mixed.bits_per_sample, mixed.sample_rate),
                  std::tuple(1, 16, 8000));
    }
}

TEST(Mixer, PassesOnWhatItDoesNotMix) {
    const std::vector<std::uint8_t> bytes(12);
    for (const PCMData& block :
         {block_of(bytes, 2, 24), block_of(bytes, 0, 16), block_of({}, 2, 8)}) {
        // mix_to_mono() takes 24 bits, but process() hands such a block on, with the same buffer.
        const PCMData result = Mixer().process(block);
        EXPECT_EQ(result.buffer.data(), block.buffer.data());
        EXPECT_EQ(result.bits_per_sample, block.bits_per_sample);
    }
}

} // namespace
} // namespace audio

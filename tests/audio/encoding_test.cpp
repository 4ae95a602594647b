/*
 * Checks the encoder and the file writer, the two ends of making a ringtone. The encoder is
 * connected to a collector, so blocks given to on_data come out as MP3 bytes, the last of them
 * after flush. The writer takes MP3 blocks and puts them in a file, and finish tells whether they
 * arrived. Both keep a state that is_good reports.
 */
#include "audio/encoding/encoder_mp3.h"
#include "audio/encoding/file_writer_mp3.h"
#include "audio/formats/mp3/mp3_header.h"
#include "tests/audio/audio_file_test.h"
#include "tests/support/file_size_limit.h"

#include <set>

namespace audio {
namespace {

class Encoding : public testing::Test {
protected:
    Encoding() { connect(encoder, &output); }

    void encode(int frames, int channels, int rate) {
        // The samples are all zero, since these tests ask about streams and errors and not about
        // sound.
        encoder.on_data(
            test::make_pcm(std::vector<std::int16_t>(frames * channels), channels, rate));
    }

    EncoderMP3 encoder{64000};
    test::Collector<MP3Data> output;
};

TEST_F(Encoding, KeepsAllOfItsInputHoweverThatIsCutUp) {
    // It ends 1000 frames into an MPEG frame, which is more than the decoder's delay hides.
    const double seconds = (30 * 1152 + 1000) / 44100.0;
    test::Sound input = test::decode_with_sox(test::encode_sweep(test::encodings::pcm, seconds));
    // The sizes alternate: 35560 frames are even, so 3001 go first, and the odd 32559 that remain
    // lose 7. Neither size divides an MPEG frame of 1152.
    for (PCMData rest = test::make_pcm(input.samples, 2, 44100); rest.frames() > 0;)
        encoder.on_data(rest.take(rest.frames() % 2 ? 7 : 3001));
    encoder.flush();

    const test::Sound sound = test::decode_with_ffmpeg(output.bytes);
    // The sweep is loud throughout, so the threshold leaves out the silence that the encoder adds
    // at both ends.
    const auto is_loud = [](int sample) { return std::abs(sample) > 6000; };
    const auto first = std::ranges::find_if(sound.samples, is_loud);
    // The base of the reverse iterator points just behind the last loud sample.
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), is_loud).base();
    // Half the samples belong to each channel. The limit of 2 ms would show the loss of the last
    // 1000 frames, which last 23 ms.
    EXPECT_NEAR((last - first) / 2.0 / sound.sample_rate, seconds, 0.002);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_TRUE(encoder.is_good());
}

TEST_F(Encoding, StartsANewStreamWhenTheFormatChanges) {
    encode(5000, 1, 44100);
    encode(5000, 1, 22050);
    encoder.flush();

    std::set<int> rates;
    auto bytes = test::as_bytes(output.bytes);
    // Each header leads to the next frame. That nothing remains in the end shows that the frames
    // of both streams are whole and follow each other without a gap.
    while (const auto header = parse_mp3_header(bytes)) {
        rates.insert(header->sample_rate);
        bytes = bytes.subspan(header->frame_length);
    }
    EXPECT_TRUE(bytes.empty());
    EXPECT_THAT(rates, testing::ElementsAre(22050, 44100));
}

// No frames, three channels, and rates of zero and below: none gives any output, and none counts
// as a failure.
TEST_F(Encoding, IgnoresBlocksThatItCannotEncode) {
    encode(0, 1, 44100);
    encode(5000, 3, 44100);
    encode(5000, 1, 0);
    encode(5000, 1, -44100);
    encoder.flush();
    EXPECT_EQ(output.bytes, "");
    EXPECT_TRUE(encoder.is_good());
}

TEST_F(Encoding, EndsAStreamOfLargeFramesAtAnyLength) {
    // The same encoder goes on after every flush, so each length also starts a new stream.
    for (int frames = 2000; frames < 2600; frames += 50) {
        encode(frames, 1, 8000);
        encoder.flush();
    }
    EXPECT_TRUE(encoder.is_good());
}

TEST_F(Encoding, RemembersThatLameFailed) {
    // LAME refuses this rate. The good block after it must not clear the failure.
    encode(5000, 1, 500);
    encode(5000, 1, 44100);
    encoder.flush();
    EXPECT_FALSE(encoder.is_good());
}

using Writing = test::AudioFileTest;

MP3Data frame_of(const std::string& bytes) {
    // The buffer is longer than the frame, and a writer that went by the buffer would put the
    // extra letters in the file.
    return {liba::SharedBuffer(test::as_bytes(bytes + "lookahead")),
            static_cast<int>(bytes.size())};
}

TEST_F(Writing, KeepsTheOrderOfSmallAndHugeBlocks) {
    const std::string blocks[] = {"first", std::string(120001, 'h'), "", std::string(120000, 'c'),
                                  "last"};
    std::string expected = "old";
    storage.write(path, expected);
    {
        // The block ends the writer's life, so that what it still holds is in the file before that
        // is read.
        FileWriterMP3 writer(path, FileWriterMP3::Mode::append);
        for (const std::string& block : blocks) {
            writer.on_data(frame_of(block));
            expected += block;
        }
        // The size includes the three bytes that were there before.
        EXPECT_EQ(writer.size(), expected.size());
    }
    EXPECT_TRUE(storage.read(path) == expected);
}

TEST_F(Writing, TellsWhetherEveryByteReachedTheFile) {
    // The block has 1000 bytes, so one byte too little room must be noticed.
    for (const int room : {999, 1000}) {
        FileWriterMP3 writer(path);
        const test::FileSizeLimit limit(room);
        writer.on_data(frame_of(std::string(1000, 'x')));
        // The block is not on the disk yet, so even the writer that lacks room is still good;
        // finish has the final word.
        EXPECT_TRUE(writer.is_good());
        EXPECT_EQ(writer.finish(), room == 1000);
    }
    EXPECT_FALSE(FileWriterMP3(u"\\missing\\tune.mp3").is_good());
}

} // namespace
} // namespace audio

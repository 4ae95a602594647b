/*
 * Turns blocks of 4-bit codes into 16-bit PCM. A block's header sets up a predictor, a step size
 * and two samples for each channel, and each code then moves that state on by one sample. The
 * state is local to one block, so blocks decode independently and a damaged one spoils only
 * itself. The count of frames in a block sizes the output, which the block decoder fills exactly.
 */
#include "audio/formats/wav/decoder_adpcm.h"

#include "base/liba/byte_reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace audio {
namespace {

// One byte for the predictor and two each for the step and the two starting samples.
constexpr int header_bytes_per_channel = 7;
// The header's two samples for each channel are output as they are, before any code.
constexpr int header_frames = 2;

struct Coefficients {
    int first = 0;
    int second = 0;
};

// Weights in 256ths for the latest sample and the one before: {512, -256} extends the line through
// both.
constexpr std::array<Coefficients, 7> predictors{
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// Factors in 256ths, indexed by the raw code. Steps from -3 to 3 shrink the delta to about 0.9 of
// itself, and code 8, the step of -8, triples it.
constexpr std::array adaptation{230, 230, 230, 230, 307, 409, 512, 614,
                                768, 614, 512, 409, 307, 230, 230, 230};

// Without this floor the delta could shrink to 0, and no factor would bring it back.
constexpr int smallest_delta = 16;
/// Far beyond what makes every step clip, and small enough to be adapted without overflow.
constexpr int largest_delta = INT_MAX / std::ranges::max(adaptation);

struct Channel {
    Coefficients coefficients;
    int delta = 0;
    int first = 0;  ///< The latest sample.
    int second = 0; ///< The one before.
};

// With weights {256, 0}, a latest sample of 100 and a delta of 16, code 7 gives 100 + 7 * 16 =
// 212, and the delta becomes 16 * 614 >> 8 = 38.
std::int16_t decode_adpcm_nibble(int code, Channel& channel) {
    const auto [first_weight, second_weight] = channel.coefficients;
    const int prediction = (channel.first * first_weight + channel.second * second_weight) >> 8;
    // The code is a signed nibble: 8 to 15 stand for -8 to -1.
    const int steps = code < 8 ? code : code - 16;
    const int value = std::clamp(prediction + steps * channel.delta, INT16_MIN, INT16_MAX);
    // The clipped value is what later predictions build on.
    channel.second = std::exchange(channel.first, value);
    channel.delta =
        std::clamp((adaptation[code] * channel.delta) >> 8, smallest_delta, largest_delta);
    return static_cast<std::int16_t>(value);
}

/// False, with nothing written, when the block names a predictor that does not exist.
bool decode_adpcm_block(std::span<const std::uint8_t> block, int channel_count,
                        std::span<std::int16_t> output) {
    std::array<Channel, 2> states;
    const auto channels = std::span(states).first(channel_count);

    liba::ByteReader bytes(block);
    for (Channel& channel : channels) {
        const std::size_t predictor = bytes.u8();
        if (predictor >= predictors.size()) return false;
        channel.coefficients = predictors[predictor];
    }
    // The header goes field by field, not channel by channel: in stereo both deltas come first,
    // then both latest samples, then both earlier ones.
    for (const auto field : {&Channel::delta, &Channel::first, &Channel::second})
        for (Channel& channel : channels)
            channel.*field = bytes.i16();

    auto sample = output.begin();
    // The header has the latest sample first, but the older one must be played first.
    for (const auto field : {&Channel::second, &Channel::first})
        for (const Channel& channel : channels)
            *sample++ = static_cast<std::int16_t>(channel.*field);

    // A byte holds two samples: of the only channel, or of the left and the right one.
    for (const std::uint8_t codes : bytes.take(bytes.remaining())) {
        *sample++ = decode_adpcm_nibble(codes >> 4, channels.front());
        *sample++ = decode_adpcm_nibble(codes & 0xF, channels.back());
    }
    return true;
}

} // namespace

int adpcm_samples_per_block(int block_align, int channels) {
    const int code_bytes = block_align - header_bytes_per_channel * channels;
    if (channels < 1 || channels > 2 || code_bytes < 0) return 0;
    // A mono block of 256 bytes has 249 bytes of codes and gives 500 frames; a stereo one has 242
    // and gives 244.
    return header_frames + code_bytes * 2 / channels;
}

PCMData DecoderADPCM::decode(const ADPCMData& data) {
    const int frames = adpcm_samples_per_block(data.block_align, data.channels);
    if (frames == 0) return {};

    PCMData pcm = PCMData::allocate(data.blocks() * frames, data.channels, data.sample_rate);
    const int samples = frames * data.channels;
    for (int i = 0; i < data.blocks(); ++i) {
        const auto block = data.buffer.bytes().subspan(i * data.block_align, data.block_align);
        const auto output = pcm.writable_samples().subspan(i * samples, samples);
        // The samples from allocate() are uninitialised, so a refused block must be filled here.
        // Its silence keeps the later blocks in their place in time.
        if (!decode_adpcm_block(block, data.channels, output)) std::ranges::fill(output, 0);
    }
    return pcm;
}

} // namespace audio

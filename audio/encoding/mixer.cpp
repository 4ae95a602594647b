/*
 * Turns PCM of several widths into 16-bit mono by averaging the channels of each frame. The sample
 * width is a template argument, chosen once per block in mix_to_mono(), so the inner loops do not
 * test it.
 */
#include "audio/encoding/mixer.h"

#include <cstring>

namespace audio {
namespace {

/// A sample of `width` bytes on the 16-bit scale.
template <int width>
int sample_at(const std::uint8_t* bytes) {
    if constexpr (width == 1) {
        // 8-bit samples are unsigned. The added 128 centres the scale: 0 becomes -32640 and 255
        // becomes 32640.
        return (*bytes - 128) * 256 + 128;
    } else {
        // Keeps the two most significant bytes of a little-endian sample, so 24-bit input is read
        // from offset 1. Copying avoids a misaligned access.
        std::int16_t top = 0;
        std::memcpy(&top, bytes + width - sizeof top, sizeof top);
        return top;
    }
}

template <int width>
void average(const std::uint8_t* bytes, auto channels, std::span<std::int16_t> mono) {
    for (std::int16_t& mean : mono) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel, bytes += width)
            sum += sample_at<width>(bytes);
        // Division drops the fraction toward zero: 3 and -6 give -1.
        mean = static_cast<std::int16_t>(sum / channels);
    }
}

template <int width>
PCMData mix(const PCMData& block) {
    PCMData mono = PCMData::allocate(block.frames(), 1, block.sample_rate);
    const auto average_over = [&](auto channels) {
        average<width>(block.buffer.data(), channels, mono.writable_samples());
    };
    // A channel count that the compiler knows saves a division for every frame.
    switch (block.channels) {
    case 1: average_over(std::integral_constant<int, 1>{}); break;
    case 2: average_over(std::integral_constant<int, 2>{}); break;
    default: average_over(block.channels);
    }
    return mono;
}

} // namespace

PCMData mix_to_mono(const PCMData& block) {
    if (block.frames() == 0) return block;
    switch (block.bits_per_sample / 8) {
    case 1: return mix<1>(block);
    case 2: return mix<2>(block);
    case 3: return mix<3>(block);
    case 4: return mix<4>(block);
    default: return block;
    }
}

PCMData Mixer::process(const PCMData& block) {
    // Wider samples are let through here, although mix_to_mono() could take them.
    return block.bits_per_sample / 8 <= 2 ? mix_to_mono(block) : block;
}

} // namespace audio

/*
 * Makes 16-bit PCM blocks, gives access to their samples and splits frames off their front.
 */
#include "audio/pipeline/blocks.h"

#include <algorithm>
#include <bit>

namespace audio {

PCMData PCMData::allocate(int frames, int channels, int sample_rate) {
    return {liba::SharedBuffer(frames * channels * 2), channels, 16, sample_rate};
}

std::span<std::int16_t> PCMData::writable_samples() {
    // The buffer's bytes are used directly as native integers.
    static_assert(std::endian::native == std::endian::little);
    const auto bytes = buffer.get_writable_data();
    return {reinterpret_cast<std::int16_t*>(bytes.data()), bytes.size() / 2};
}

PCMData PCMData::take(int count) {
    // Taking all frames also takes a partial one at the end, so the buffer becomes empty: with
    // frames of 4 bytes, take(2) on 10 bytes takes all 10.
    const int length = count >= frames() ? buffer.length() : std::max(count, 0) * frame_size();
    PCMData front{liba::SharedBuffer(buffer, 0, length), channels, bits_per_sample, sample_rate};
    buffer = liba::SharedBuffer(buffer, length, buffer.length() - length);
    return front;
}

} // namespace audio

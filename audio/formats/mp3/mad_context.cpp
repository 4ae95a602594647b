/*
 * Drives libmad through one frame per call: decode, synthesize, then pack the fixed-point result
 * into interleaved 16-bit samples. The three libmad structs live as long as the context, because a
 * frame may use main data, overlap and filter memory that earlier ones left in them.
 */
#include "audio/formats/mp3/mad_context.h"

#include <algorithm>
#include <array>

namespace audio {
namespace {

constexpr std::int64_t full_scale = MAD_F_ONE;
// Full scale of 2^28 has to become 2^15, so 28 + 1 - 16 = 13 bits go.
constexpr int dropped_bits = MAD_F_FRACBITS + 1 - 16;

template <int channels>
void pack_samples(const mad_pcm& pcm, std::int16_t* output) {
    std::array<mad_fixed_t, channels> carried_errors{};
    for (int i = 0; i < pcm.length; ++i)
        for (int channel = 0; channel < channels; ++channel)
            *output++ = quantize_sample(pcm.samples[channel][i], carried_errors[channel]);
}

} // namespace

MadContext::MadContext() {
    mad_stream_init(&stream_);
    mad_frame_init(&frame_);
    mad_synth_init(&synth_);
}

MadContext::~MadContext() {
    mad_frame_finish(&frame_);
    mad_stream_finish(&stream_);
}

// Muting clears the overlap kept in the frame and the filter memory kept in the synth.
void MadContext::forget_earlier_frames() {
    stream_.md_len = 0; // The bit reservoir.
    mad_frame_mute(&frame_);
    mad_synth_mute(&synth_);
}

MadContext::Result MadContext::decode_mad_frame(std::span<const std::uint8_t> data,
                                                std::span<std::int16_t> output) {
    mad_stream_buffer(&stream_, data.data(), data.size());
    // libmad also reports MAD_ERROR_BUFLEN for a whole frame with fewer than MAD_BUFFER_GUARD
    // bytes after it, so `data` must reach past the frame.
    if (mad_frame_decode(&frame_, &stream_) != 0) {
        if (stream_.error == MAD_ERROR_BUFLEN) return Result::needs_more_data;
        return MAD_RECOVERABLE(stream_.error) ? Result::recoverable_error : Result::error;
    }
    mad_synth_frame(&synth_, &frame_);

    const mad_pcm& pcm = synth_.pcm;
    // Checked after the synthesis, so the state has moved on and the next frame can still be
    // decoded.
    if (std::ssize(output) < pcm.length * pcm.channels) return Result::output_too_small;
    if (pcm.channels == 2)
        pack_samples<2>(pcm, output.data());
    else
        pack_samples<1>(pcm, output.data());
    return Result::decoded;
}

std::int16_t quantize_sample(mad_fixed_t sample, mad_fixed_t& carried_error) {
    const std::int64_t wanted = std::int64_t{sample} + carried_error;
    // 10000 gives 1 and carries 10000 - 8192 = 1808. The shift rounds down, so what is carried
    // here is not negative: -1 gives -1 and carries 8191.
    if (wanted >= -full_scale && wanted < full_scale) [[likely]] {
        carried_error = wanted & ((1 << dropped_bits) - 1);
        return static_cast<std::int16_t>(wanted >> dropped_bits);
    }
    const std::int16_t clipped = wanted < 0 ? INT16_MIN : INT16_MAX;
    // Without the bound, a run of clipped samples would pile up an error too large for
    // mad_fixed_t.
    carried_error = std::clamp(wanted - (clipped << dropped_bits), -full_scale, full_scale);
    return clipped;
}

} // namespace audio

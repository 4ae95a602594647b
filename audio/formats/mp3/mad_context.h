#pragma once

#include "base/liba/nocopy.h"

#include <cstdint>
#include <mad.h>
#include <span>

namespace audio {

/// libmad's state for the frames of one file, which it takes in order.
class MadContext : liba::Nocopy {
public:
    enum class Result { decoded, needs_more_data, recoverable_error, error, output_too_small };

    MadContext();
    ~MadContext();

    /// For a jump. The next frame would else be decoded from the data of another place.
    void forget_earlier_frames();

    /// Decodes the frame at the start of `data` into interleaved samples.
    [[nodiscard]] Result decode_mad_frame(std::span<const std::uint8_t> data,
                                          std::span<std::int16_t> output);

private:
    mad_stream stream_{};
    mad_frame frame_{};
    mad_synth synth_{};
};

/// Truncates one of libmad's fixed-point samples to 16 bits. What that drops, or clipping cuts
/// off, is carried to the channel's next sample, up to full scale.
std::int16_t quantize_sample(mad_fixed_t sample, mad_fixed_t& carried_error);

} // namespace audio

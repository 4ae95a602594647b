#pragma once

#include "audio/pipeline/block_decoder.h"

namespace audio {

/// The frames in a mono or stereo block of that many bytes; 0 when its header would not fit.
int adpcm_samples_per_block(int block_align, int channels);

/// Decodes Microsoft ADPCM of 4 bits, mono or stereo. A damaged block becomes silence.
class DecoderADPCM final : public BlockDecoderPCM<ADPCMData> {
public:
    PCMData decode(const ADPCMData& data) override;
};

} // namespace audio

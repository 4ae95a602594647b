#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"

namespace audio {

/// Mono 16-bit PCM, each sample the mean of a frame's channels. Takes samples of 8, 16, 24 and 32
/// bits; any other block comes back unchanged.
PCMData mix_to_mono(const PCMData& block);

/// Mixes 8-bit and 16-bit PCM down to mono 16-bit, and passes everything else on unchanged.
class Mixer final : public Processor<PCMData, PCMData> {
public:
    PCMData process(const PCMData& block) override;
};

} // namespace audio

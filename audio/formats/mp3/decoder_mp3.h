#pragma once

#include "audio/formats/mp3/mad_context.h"
#include "audio/pipeline/block_decoder.h"

namespace audio {

/// Decodes MPEG audio with libmad. A frame that fails gives an empty block, and so do a lead-in
/// frame and every frame at 12000, 16000 or 32000 Hz.
class DecoderMP3 final : public BlockDecoderPCM<MP3Data> {
public:
    PCMData decode(const MP3Data& frame) override;

private:
    MadContext context_;
};

} // namespace audio

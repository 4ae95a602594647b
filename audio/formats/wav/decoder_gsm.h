#pragma once

#include "audio/pipeline/block_decoder.h"
#include "platform/closer.h"

#include <gsm.h>
#include <memory>

namespace audio {

/// Decodes GSM 06.10 in the WAV49 packing with libgsm.
class DecoderGSM final : public BlockDecoderPCM<GSMData> {
public:
    DecoderGSM();

    PCMData decode(const GSMData& data) override;
    int blocks_for(int frames) const override;

private:
    std::unique_ptr<gsm_state, platform::Closer<gsm_destroy>> state_;
};

} // namespace audio

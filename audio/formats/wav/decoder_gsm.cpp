#include "audio/formats/wav/decoder_gsm.h"

namespace audio {
namespace {

// A block packs two frames of 32.5 bytes. libgsm takes them in turn, and keeps the odd nibble.
constexpr int second_half_byte = 33;
constexpr int second_half_sample = GSMData::samples_per_block / 2;

} // namespace

DecoderGSM::DecoderGSM() : state_(gsm_create()) {
    int enabled = 1;
    if (state_) gsm_option(state_.get(), GSM_OPT_WAV49, &enabled);
}

PCMData DecoderGSM::decode(const GSMData& data) {
    if (!state_) return {};
    PCMData pcm =
        PCMData::allocate(data.blocks() * GSMData::samples_per_block, 1, GSMData::sample_rate);

    // libgsm only reads the bytes, though its declaration does not say so.
    auto* block = const_cast<gsm_byte*>(data.buffer.data());
    std::int16_t* samples = pcm.writable_samples().data();
    for (int i = 0; i < data.blocks(); ++i) {
        gsm_decode(state_.get(), block, samples);
        gsm_decode(state_.get(), block + second_half_byte, samples + second_half_sample);
        block += GSMData::block_align;
        samples += GSMData::samples_per_block;
    }
    return pcm;
}

int DecoderGSM::blocks_for(int frames) const {
    return frames > 0 ? (frames - 1) / GSMData::samples_per_block + 1 : 0;
}

} // namespace audio

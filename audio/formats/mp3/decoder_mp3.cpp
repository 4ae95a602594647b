/*
 * Runs frames through one libmad context whose state carries over from call to call, so they must
 * come in file order or be marked with follows_gap.
 */
#include "audio/formats/mp3/decoder_mp3.h"

#include "audio/formats/mp3/mp3_header.h"

#include <algorithm>

namespace audio {
namespace {

constexpr int decoded_rates[] = {8000, 11025, 22050, 24000, 44100, 48000};

} // namespace

PCMData DecoderMP3::decode(const MP3Data& frame) {
    if (frame.follows_gap) context_.forget_earlier_frames();
    const auto header = parse_mp3_header(frame.buffer.bytes());
    if (!header || std::ranges::count(decoded_rates, header->sample_rate) == 0) return {};

    PCMData pcm =
        PCMData::allocate(header->samples_per_frame, header->channels, header->sample_rate);
    // A lead-in frame is decoded as well, because later frames need the bit reservoir and overlap
    // it leaves behind; just its sound is dropped.
    const auto result = context_.decode_mad_frame(frame.buffer.bytes(), pcm.writable_samples());
    return result == MadContext::Result::decoded && !frame.is_lead_in ? pcm : PCMData{};
}

} // namespace audio

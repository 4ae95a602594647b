#include "audio/formats/vorbis/decoder_vorbis.h"

namespace audio {
namespace {

constexpr int all_streams = -1;
constexpr int largest_read_frames = 8192;
/// One frame of the most channels that the next stream of a chain could have.
constexpr int smallest_read_bytes = 255 * 2;

} // namespace

DecoderVorbis::DecoderVorbis(std::u16string_view path) : DecodingReader(path) {
    try {
        if (ov_open_callbacks(&source_, &state_, nullptr, 0, OggSource::callbacks) < 0) return;
        // Tremor opens a chain at its second stream.
        if (ov_streams(&state_) > 1) ov_pcm_seek(&state_, 0);
    } catch (DecoderAbandoned&) {
        return;
    }
    const vorbis_info& first = *ov_info(&state_, 0);
    channels_ = first.channels;
    sample_rate_ = truncate(first.rate);
    // Tremor would divide by the milliseconds.
    if (ov_time_total(&state_, all_streams) > 0)
        bitrate_ = truncate(ov_bitrate(&state_, all_streams));
    accept_file(ov_pcm_total(&state_, all_streams));
}

DecoderVorbis::~DecoderVorbis() {
    ov_clear(&state_);
}

PCMData DecoderVorbis::decode(int frames) {
    const int room = std::min(frames, largest_read_frames) * channels_ * 2;
    liba::SharedBuffer buffer(std::max(room, smallest_read_bytes));
    auto* const bytes = reinterpret_cast<char*>(buffer.get_writable_data().data());

    source_.begin_call();
    int stream = 0;
    long result = OV_HOLE;
    while (result == OV_HOLE)
        result = ov_read(&state_, bytes, buffer.length(), &stream);
    if (result < 0) decoder_failed_ = true;
    if (result <= 0) return {};

    update_position();
    const vorbis_info& info = *ov_info(&state_, stream);
    return {{buffer, 0, static_cast<int>(result)}, info.channels, 16, truncate(info.rate)};
}

bool DecoderVorbis::seek_decoder(int frame) {
    source_.begin_call();
    if (ov_pcm_seek(&state_, frame) != 0) return false;
    update_position();
    return true;
}

void DecoderVorbis::update_position() {
    position_ = static_cast<int>(std::clamp<ogg_int64_t>(ov_pcm_tell(&state_), 0, length_units()));
}

} // namespace audio

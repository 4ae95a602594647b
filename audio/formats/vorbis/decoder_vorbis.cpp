#include "audio/formats/vorbis/decoder_vorbis.h"

#include "audio/formats/vorbis/channel_order.h"
#include "audio/pipeline/work_limit.h"

namespace audio {
namespace {

constexpr int all_streams = -1;
constexpr int current_stream = -1;
constexpr int largest_read_frames = 8192;
/// One frame of the most channels that the next stream of a chain could have.
constexpr int smallest_read_bytes = 255 * 2;

/// A granule can be any number at all, so sums of them must be free to wrap around.
std::uint64_t as_count(ogg_int64_t granule) {
    return static_cast<std::uint64_t>(granule);
}

} // namespace

DecoderVorbis::DecoderVorbis(std::u16string_view path) : DecodingReader(path) {
    try {
        if (ov_open_callbacks(&source_, &state_, nullptr, 0, OggSource::callbacks) < 0) return;
        // Tremor opens a chain at its second stream.
        if (ov_streams(&state_) > 1 && ov_pcm_seek_page(&state_, 0) != 0) return;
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
    return read_bytes(std::max(room, smallest_read_bytes));
}

// ov_pcm_seek() would take the last stretch without decoding it, and in doing so uses freed memory
// after a packet that it cannot decode.
bool DecoderVorbis::seek_decoder(int frame) {
    if (ov_pcm_seek_page(&state_, frame) != 0) throw DecoderAbandoned{};
    surplus_ = 0;
    update_position();
    while (position_ < frame) {
        const int frame_size = ov_info(&state_, current_stream)->channels * 2;
        const int frames = std::min(frame - position_, largest_read_frames);
        if (read_bytes(frames * frame_size).buffer.empty()) break;
    }
    return true;
}

PCMData DecoderVorbis::read_bytes(int count) {
    liba::SharedBuffer buffer(count);
    auto* const bytes = reinterpret_cast<char*>(buffer.get_writable_data().data());

    const ogg_int64_t counted = ov_pcm_tell(&state_);
    int stream = 0;
    long result = OV_HOLE;
    while (result == OV_HOLE) {
        if (WorkLimit::is_reached()) throw DecoderAbandoned{};
        result = ov_read(&state_, bytes, count, &stream);
    }
    // Tremor leaves its decoder half made after an error: its codebooks, for one.
    if (result < 0) throw DecoderAbandoned{};
    if (result == 0) return {};

    const vorbis_info& info = *ov_info(&state_, stream);
    PCMData pcm{{buffer, 0, static_cast<int>(result)}, info.channels, 16, truncate(info.rate)};
    reorder_vorbis_channels(pcm);

    // At the end of a page Tremor sets its count by the page's granule. In the first stream, and
    // only there, it forgets to take off the granule at which the stream starts.
    if (as_count(ov_pcm_tell(&state_)) != as_count(counted) + pcm.frames())
        surplus_ = stream == 0 ? state_.pcmlengths[0] : 0;
    update_position();
    return pcm;
}

void DecoderVorbis::update_position() {
    const auto frames = static_cast<ogg_int64_t>(as_count(ov_pcm_tell(&state_)) - surplus_);
    position_ = static_cast<int>(std::clamp<ogg_int64_t>(frames, 0, length_units()));
}

} // namespace audio

/*
 * Decodes Musepack with libmpcdec, which reads through callbacks a stream made of the layout's
 * header and a range of the file. The constructor scans the file before it opens the demuxer, and
 * takes the length from the packets counted there. After that, decode() and seek_decoder() move
 * position_ along with the library, while read_stream() keeps the library's own byte position.
 * When the stream is lost, it leaves the library by throwing DecoderAbandoned.
 */
#include "audio/formats/musepack/decoder_mpc.h"

#include <array>

namespace audio {
namespace {

DecoderMPC& owner_of(mpc_reader* callbacks) {
    return *static_cast<DecoderMPC*>(callbacks->data);
}

// Raising the range to 0 to 65535 makes the cast round down on both sides of zero. 0.5 becomes
// 49152 and then 16384, 1.0 is held at 65535 and gives 32767, and NaN ends as -32768.
std::int16_t to_16_bits(float sample) {
    // In this order the comparisons also catch the NaN that a damaged frame can give.
    const float raised = std::min(std::max(0.0F, sample * 32768 + 32768), 65535.0F);
    return static_cast<std::int16_t>(static_cast<int>(raised) - 32768);
}

} // namespace

DecoderMPC::DecoderMPC(std::u16string_view path) : DecodingReader(path) {
    auto layout = MPCLayout::scan(window_);
    if (!layout || window_.has_failed()) return;
    layout_ = std::move(*layout);
    // Opening already reads through the callbacks, so layout_ must be set by now. As demux_ is
    // still empty meanwhile, lost data shows up as a short read and not as an exception.
    demux_.reset(mpc_demux_init(&callbacks_));
    if (!demux_) return;

    mpc_streaminfo info{};
    mpc_demux_get_info(demux_.get(), &info);
    channels_ = static_cast<int>(info.channels);
    sample_rate_ = static_cast<int>(info.sample_freq);
    bitrate_ = truncate(info.average_bitrate);

    // Ten packets with a block_pwr of 6 hold 10 * 1152 * 64 = 737280 samples, less the silence and
    // decoder delay at the start. The length that the header claims can only shorten this.
    const auto length_of = [&](std::int64_t packets) {
        const std::int64_t samples = packets * MPC_FRAME_LENGTH << info.block_pwr;
        const auto lead_in = static_cast<std::int64_t>(info.beg_silence + MPC_DECODER_SYNTH_DELAY);
        return std::min(samples - lead_in, mpc_streaminfo_get_length_samples(&info));
    };
    whole_length_ = length_of(layout_.whole_packets);
    accept_file(length_of(layout_.begun_packets));
}

PCMData DecoderMPC::decode(int) {
    if (is_end()) return {};
    std::array<MPC_SAMPLE_FORMAT, MPC_DECODER_BUFFER_LENGTH> samples;
    mpc_frame_info frame{.buffer = samples.data()};
    if (mpc_demux_decode(demux_.get(), &frame) != MPC_STATUS_OK || frame.bits == -1) {
        // With a whole_length_ of 11520, a failure at 9216 leaves 2304 samples and counts as
        // damage. At 10368 just one frame is left, so the sound simply ends.
        if (whole_length_ - position_ > MPC_FRAME_LENGTH) failed_ = true;
        return {};
    }

    // The last frame is cut to the file's length.
    const int frames = std::min(static_cast<int>(frame.samples), length_units() - position_);
    PCMData pcm = PCMData::allocate(frames, channels_, sample_rate_);
    std::transform(samples.begin(), samples.begin() + frames * channels_,
                   pcm.writable_samples().begin(), to_16_bits);
    position_ += frames;
    return pcm;
}

bool DecoderMPC::seek_decoder(int frame) {
    position_ = frame;
    return mpc_demux_seek_sample(demux_.get(), frame) == MPC_STATUS_OK;
}

mpc_reader DecoderMPC::make_callbacks() {
    return {
        .read =
            [](mpc_reader* self, void* buffer, mpc_int32_t size) {
                // A negative size becomes an empty span and not a huge one.
                const std::span bytes(static_cast<std::uint8_t*>(buffer), std::max(size, 0));
                return owner_of(self).read_stream(bytes);
            },
        .seek = [](mpc_reader* self, mpc_int32_t offset) -> mpc_bool_t {
            // A place past the end is accepted here; the next read_stream() call finds it.
            if (offset >= 0) owner_of(self).stream_position_ = offset;
            return offset >= 0;
        },
        .tell = [](mpc_reader* self) { return owner_of(self).stream_position_; },
        .get_size = [](mpc_reader* self) { return owner_of(self).layout_.size(); },
        .canseek = [](mpc_reader*) -> mpc_bool_t { return MPC_TRUE; },
        .data = this,
    };
}

int DecoderMPC::read_stream(std::span<std::uint8_t> buffer) {
    const int start = stream_position_;
    const int header_size = static_cast<int>(layout_.header.size());
    for (; stream_position_ < header_size && !buffer.empty(); buffer = buffer.subspan(1))
        buffer.front() = layout_.header[stream_position_++];

    while (stream_position_ < layout_.size() && !buffer.empty() && !window_.has_failed()) {
        // Position header_size stands for the file offset layout_.begin. With a header of 20 bytes
        // and a begin of 5000, position 30 is read from 5010.
        const auto bytes = window_.from(layout_.begin + stream_position_ - header_size);
        const int count = std::min<int>(layout_.size() - stream_position_,
                                        std::min(std::ssize(bytes), std::ssize(buffer)));
        std::copy_n(bytes.begin(), count, buffer.begin());
        buffer = buffer.subspan(count);
        stream_position_ += count;
    }

    // A seek reads on until it has passed enough packets, even when it is given nothing.
    const bool is_lost = start > layout_.size() || window_.has_failed();
    if (demux_ && is_lost) throw DecoderAbandoned{};
    return stream_position_ - start;
}

} // namespace audio

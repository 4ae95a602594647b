/*
 * Gathers PCM into whole MPEG frames, has LAME encode them and pushes the bytes to the next stage.
 * A stream opens with the first usable block and closes in flush(), which drops the LAME handle,
 * so that the next block opens a new stream. The last bytes come out only through flush(). Since
 * on_data() calls it with the lock held, the lock must let the same thread enter twice.
 */
#include "audio/encoding/encoder_mp3.h"

#include "audio/encoding/mixer.h"

#include <cstring>
#include <lame/lame.h>
#include <utility>

namespace audio {
namespace {

/// Holds what one frame of input becomes, at rates from 2000 Hz up.
constexpr int frame_output_size = 2500;
/// The end of a stream is several frames. This is the size that LAME asks for.
constexpr int flush_output_size = 7200;

bool is_encodable(const PCMData& block) {
    return block.frames() > 0 && block.sample_rate > 0 && block.bits_per_sample == 16 &&
           (block.channels == 1 || block.channels == 2);
}

} // namespace

void EncoderMP3::LameCloser::operator()(lame_global_struct* lame) const {
    lame_close(lame);
}

void EncoderMP3::on_data(const PCMData& block) {
    const liba::Lock lock(lock_);
    // 16-bit stereo stays stereo. A width that the mixer does not know comes back as it was, and
    // the next check drops it.
    PCMData input = block.bits_per_sample == 16 ? block : mix_to_mono(block);
    if (!good_ || !is_encodable(input)) return;

    if (input.channels != channels_ || input.sample_rate != sample_rate_) flush();
    if (!lame_) start_stream(input.channels, input.sample_rate);

    while (good_ && input.frames() > 0) {
        const int whole_frame = lame_get_framesize(lame_.get());
        // Takes no more than completes the frame: with 1000 of 1152 frames held, a block of 500
        // gives up 152, which are encoded, and then 348, which wait.
        const PCMData piece = input.take(whole_frame - accumulated_frames_);
        std::memcpy(&accumulator_[accumulated_frames_ * channels_], piece.buffer.data(),
                    piece.frames() * piece.frame_size());
        accumulated_frames_ += piece.frames();
        if (accumulated_frames_ == whole_frame) encode_accumulator();
    }
}

void EncoderMP3::flush() {
    const liba::Lock lock(lock_);
    if (!lame_) return;
    // The partial frame has to go in before lame_encode_flush(), which ends the stream. It may
    // fail, hence the second look at good_ below.
    if (good_ && accumulated_frames_ > 0) encode_accumulator();
    std::array<std::uint8_t, flush_output_size> output;
    if (good_) push_output(output, lame_encode_flush(lame_.get(), output.data(), output.size()));
    lame_.reset();
}

bool EncoderMP3::is_good() const {
    const liba::Lock lock(lock_);
    return good_;
}

void EncoderMP3::start_stream(int channels, int sample_rate) {
    channels_ = channels;
    sample_rate_ = sample_rate;
    lame_.reset(lame_init());
    // Starting from good_ keeps an earlier failure in force. The settings must precede
    // lame_init_params(), which puts them into effect. LAME counts in kilobits, so 128000 goes in
    // as 128.
    good_ = good_ && lame_ && lame_set_in_samplerate(lame_.get(), sample_rate) == 0 &&
            lame_set_num_channels(lame_.get(), channels) == 0 &&
            lame_set_brate(lame_.get(), bitrate_ / 1000) == 0 && lame_init_params(lame_.get()) == 0;
}

void EncoderMP3::encode_accumulator() {
    const int frames = std::exchange(accumulated_frames_, 0);
    std::int16_t* const samples = accumulator_.data();
    std::array<std::uint8_t, frame_output_size> output;
    const int result = channels_ == 1
                           ? lame_encode_buffer(lame_.get(), samples, samples, frames,
                                                output.data(), output.size())
                           : lame_encode_buffer_interleaved(lame_.get(), samples, frames,
                                                            output.data(), output.size());
    push_output(output, result);
}

void EncoderMP3::push_output(std::span<const std::uint8_t> output, int lame_result) {
    if (lame_result < 0)
        good_ = false;
    else
        push({liba::SharedBuffer(output.first(lame_result)), lame_result});
}

} // namespace audio

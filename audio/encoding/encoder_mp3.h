#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"

#include <array>
#include <memory>

struct lame_global_struct;

namespace audio {

class Encoder {
public:
    virtual ~Encoder() = default;

    /// In bits per second.
    virtual int bitrate() const = 0;
};

/// Encodes pushed PCM with LAME at a constant bit rate and pushes the bytes on. It takes mono and
/// stereo 16-bit blocks, mixes those of other widths down to mono, and ignores the rest. A change
/// of channels or rate ends the stream and starts another.
class EncoderMP3 final : public Consumer<PCMData>, public Provider<MP3Data>, public Encoder {
public:
    explicit EncoderMP3(int bitrate) : bitrate_(bitrate) {}

    void on_data(const PCMData& block) override;
    /// Always empty: the stage only pushes.
    MP3Data read(int) override { return {}; }
    int bitrate() const override { return bitrate_; }

    /// Ends the stream: encodes the input that is still held and pushes the last bytes.
    void flush();

    /// False for good once LAME has failed. The output is then not whole, and input is ignored.
    bool is_good() const;

private:
    struct LameCloser {
        void operator()(lame_global_struct* lame) const;
    };

    static constexpr int largest_frame = 1152;

    void start_stream(int channels, int sample_rate);
    void encode_accumulator();
    void push_output(std::span<const std::uint8_t> output, int lame_result);

    const int bitrate_;
    std::unique_ptr<lame_global_struct, LameCloser> lame_;
    int channels_ = 0;
    int sample_rate_ = 0;
    bool good_ = true;

    /// Input that does not yet make a whole MPEG frame.
    std::array<std::int16_t, largest_frame * 2> accumulator_{};
    int accumulated_frames_ = 0;
};

} // namespace audio

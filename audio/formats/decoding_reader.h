#pragma once

#include "audio/formats/file_reader.h"
#include "audio/pipeline/blocks.h"

#include <deque>

namespace audio {

/// Thrown where a decoding library must not be asked again: by a read callback through a library
/// that takes no notice of a failed read and would never return, or by a reader whose library has
/// reported an error that leaves its state broken. The reader then stays at its end, as failed.
struct DecoderAbandoned {};

/// A reader whose library both reads and decodes, so that it provides PCM and counts in frames.
class DecodingReader : public Provider<PCMData>, public FileReader {
public:
    /// What was decoded beyond `frames` counts in the position already, and comes first at the
    /// next read, even after a seek.
    PCMData read(int frames) final;

    int channels() const final { return channels_; }
    int sample_rate() const final { return sample_rate_; }
    int bitrate() const final { return bitrate_; }

    int seconds_to_units(double seconds) const final { return truncate(sample_rate_ * seconds); }
    double units_to_seconds(int units) const final;
    int backlog_units(int frames) const final;
    bool play_forward(int units) final;

protected:
    using FileReader::FileReader;

    /// Decodes about that many frames and moves the position. Empty when there are no more.
    virtual PCMData decode(int frames) = 0;
    /// Moves the decoder and the position to a frame before the end. False when it cannot.
    virtual bool seek_decoder(int frame) = 0;

    int channels_ = 0;
    int sample_rate_ = 0;
    int bitrate_ = 0;

private:
    void move_to(int units) final;
    void use_decoder(auto action);
    void end_here();

    PCMData pending_;
    bool abandoned_ = false;
    bool ended_ = false;
    /// How far the position jumped when the audio ended before its stated length.
    int shortfall_ = 0;
    /// The frames decoded since the last seek, and where among them the position jumped past what
    /// was dropped, with how far, for as many as a sound card can hold.
    std::int64_t decoded_ = 0;
    std::deque<std::pair<std::int64_t, int>> jumps_;
};

} // namespace audio

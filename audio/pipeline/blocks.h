#pragma once

#include "base/liba/shared_buffer.h"

#include <cstdint>
#include <span>

// What travels between stages. Copies share their bytes. A block with an empty buffer means that
// there is no data: the end of the input, nothing decoded, a failure or an unconnected stage.
namespace audio {

/// Interleaved little-endian samples: unsigned around 128 when 8 bits wide, else signed.
/// Channels come in the order of a WAV file: left, right, centre, bass, back and side.
struct PCMData {
    /// A new 16-bit block whose samples are not initialised.
    static PCMData allocate(int frames, int channels, int sample_rate);

    /// The bytes of one sample of every channel.
    int frame_size() const { return channels * ((bits_per_sample + 7) / 8); }
    /// Whole frames; 0 for a malformed format.
    int frames() const { return frame_size() > 0 ? buffer.length() / frame_size() : 0; }

    /// For filling a block that came from allocate().
    std::span<std::int16_t> writable_samples();

    /// Splits up to `count` frames off the front.
    PCMData take(int count);

    liba::SharedBuffer buffer;
    int channels = 0;
    int bits_per_sample = 0;
    int sample_rate = 0;
};

/// MPEG audio. The buffer may go on past `frame_length`, with what a decoder looks ahead at.
struct MP3Data {
    liba::SharedBuffer buffer;
    int frame_length = 0;
    /// It does not follow on the frame that came before it: a seek, a tag or junk lies between.
    bool follows_gap = false;
    /// It lies before the place that was sought, and is there only for the frames that draw on it.
    bool is_lead_in = false;
};

/// Whole Microsoft ADPCM blocks.
struct ADPCMData {
    int blocks() const { return block_align > 0 ? buffer.length() / block_align : 0; }

    liba::SharedBuffer buffer;
    int channels = 0;
    int bits_per_sample = 0;
    int sample_rate = 0;
    int block_align = 0;
};

/// Whole GSM 06.10 blocks in the WAV49 packing, which is always mono.
struct GSMData {
    static constexpr int block_align = 65;
    static constexpr int samples_per_block = 320;
    static constexpr int sample_rate = 8000;

    int blocks() const { return buffer.length() / block_align; }

    liba::SharedBuffer buffer;
};

} // namespace audio

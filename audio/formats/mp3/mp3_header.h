#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace audio {

/// The four bytes that start a frame of MPEG audio.
struct MP3Header {
    /// Whether both frames can belong to one stream, whose bit rate may vary.
    bool agrees_with(const MP3Header& other) const {
        return version == other.version && layer == other.layer && channels == other.channels &&
               sample_rate == other.sample_rate;
    }

    int version = 0; ///< 1 for MPEG-1, 2 for MPEG-2, 3 for MPEG-2.5.
    int layer = 0;
    int channels = 0;
    int sample_rate = 0;
    int kilobits_per_second = 0;
    int frame_length = 0; ///< In bytes, with the header.
    int samples_per_frame = 0;
};

/// Takes the four bytes as a big-endian number. A free-format frame does not count.
bool is_mp3_header(std::uint32_t header);

/// The header at the start of the bytes, if there is one.
std::optional<MP3Header> parse_mp3_header(std::span<const std::uint8_t> bytes);

} // namespace audio

#pragma once

#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/nocopy.h"

#include <cstdint>
#include <tremor/ivorbiscodec.h>

namespace audio {

/// The three headers of one stream, as Tremor parses them. Each is vetted before Tremor's own
/// parser has it, on a state of this one's own, so that what Tremor would refuse is known too.
class VorbisHeaders : liba::Nocopy {
public:
    VorbisHeaders();
    ~VorbisHeaders();

    /// Whether Tremor may parse the next header and would accept it.
    [[nodiscard]] bool take(ogg_packet& packet);

    /// At least as many bytes as Tremor keeps of the stream while the file is open: the comments,
    /// and what it unpacks of the setup, or the codebooks that it builds from that.
    std::int64_t kept() const;
    /// At least as many bytes as Tremor adds while it plays the stream: its buffers and the tables
    /// of its decoder. The packets that libogg holds are not among them.
    std::int64_t decoding_memory() const { return decoding_memory_; }
    /// The most bytes of a sound packet that the stream can need.
    std::int64_t longest_packet() const { return longest_packet_; }

private:
    enum Packet { identification, comments, setup, all };

    bool is_safe(const ogg_packet& packet);

    vorbis_info info_{};
    vorbis_comment comment_{};
    int packets_ = identification;
    VorbisFormat format_;
    std::int64_t comments_ = 0;
    std::int64_t tables_ = 0;
    std::int64_t decoding_memory_ = 0;
    std::int64_t longest_packet_ = 0;
};

} // namespace audio

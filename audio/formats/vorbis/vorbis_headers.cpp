#include "audio/formats/vorbis/vorbis_headers.h"

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/byte_reader.h"

namespace audio {
namespace {

// Tremor keeps the comments, at some fifty bytes for an empty one.
constexpr std::uint32_t most_comments = 10000;

/// For each sample of a long block on each channel: the two buffers that Tremor keeps, what it
/// decodes into and the working memory of its block. For each of the most frames that the reader
/// asks for, what it is handed.
constexpr int bytes_per_block_sample = 11;
constexpr int bytes_per_read_frame = 8192 * 2;

/// Encoders spend a few bits on a sample, and nothing can be said in more than 32. A packet may
/// have begun on a page that is held whole as well.
constexpr int most_packet_bytes_per_block_sample = 4;
constexpr int largest_page_body = 255 * 255;

bool has_too_many_comments(std::span<const std::uint8_t> packet) {
    constexpr std::size_t vendor_length_at = 7;
    liba::ByteReader fields(packet, vendor_length_at);
    fields.skip(fields.u32());
    return fields.u32() > most_comments;
}

} // namespace

VorbisHeaders::VorbisHeaders() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
}

VorbisHeaders::~VorbisHeaders() {
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
}

bool VorbisHeaders::take(ogg_packet& packet) {
    if (packets_ == all || !is_safe(packet)) return false;
    if (vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
    ++packets_;
    return true;
}

bool VorbisHeaders::is_safe(const ogg_packet& packet) {
    constexpr std::size_t channels_at = 11;
    constexpr std::size_t block_sizes_at = 28;
    const std::span<const std::uint8_t> bytes(packet.packet, packet.bytes);
    header_bytes_ += packet.bytes;
    switch (packets_) {
    case identification: {
        if (!has_mark(bytes, "\1vorbis")) return false;
        const int channels = liba::ByteReader(bytes, channels_at).u8();
        const int long_block = 1 << (liba::ByteReader(bytes, block_sizes_at).u8() >> 4);
        decoding_memory_ =
            std::int64_t{channels} *
            (std::int64_t{long_block} * bytes_per_block_sample + bytes_per_read_frame);
        longest_packet_ = std::int64_t{channels} * long_block * most_packet_bytes_per_block_sample +
                          largest_page_body;
        return true;
    }
    case comments: return has_mark(bytes, "\3vorbis") && !has_too_many_comments(bytes);
    default:
        if (!has_mark(bytes, "\5vorbis")) return false;
        const auto memory = vet_vorbis_setup(bytes, info_.channels);
        if (!memory) return false;
        tables_ = memory->tables;
        decoding_memory_ += memory->decoding;
        return true;
    }
}

} // namespace audio

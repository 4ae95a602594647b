#include "audio/formats/vorbis/vorbis_headers.h"

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/byte_reader.h"

namespace audio {
namespace {

// Tremor keeps the comments, each in a copy of its own with a pointer and a length.
constexpr std::uint32_t most_comments = 10000;
constexpr int bytes_per_comment = 8 + 4 + 32;
/// glibc's allocator rounds up to a page a copy large enough to be mapped, of 128 kB or more.
constexpr int comment_bytes_per_page_rounding = 32;
/// What Tremor records of each stream of a chain in the state of its file, and the lists of the
/// comments' copies and lengths.
constexpr int stream_record = 256;

/// Encoders spend a few bits on a sample, and nothing can be said in more than 32. A packet may
/// have begun on a page that is held whole as well.
constexpr int most_packet_bytes_per_block_sample = 4;
constexpr int largest_page_body = 255 * 255;

std::uint32_t count_comments(std::span<const std::uint8_t> packet) {
    constexpr std::size_t vendor_length_at = 7;
    liba::ByteReader fields(packet, vendor_length_at);
    fields.skip(fields.u32());
    return fields.u32();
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

std::int64_t VorbisHeaders::kept() const {
    return stream_record + comments_ + tables_;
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
    switch (packets_) {
    case identification: {
        if (!has_mark(bytes, "\1vorbis")) return false;
        const int block_sizes = liba::ByteReader(bytes, block_sizes_at).u8();
        format_ = {.channels = liba::ByteReader(bytes, channels_at).u8(),
                   .short_block = 1 << (block_sizes & 0xf),
                   .long_block = 1 << (block_sizes >> 4)};
        longest_packet_ = std::int64_t{format_.channels} * format_.long_block *
                              most_packet_bytes_per_block_sample +
                          largest_page_body;
        return true;
    }
    case comments: {
        if (!has_mark(bytes, "\3vorbis")) return false;
        const std::uint32_t count = count_comments(bytes);
        comments_ = packet.bytes + packet.bytes / comment_bytes_per_page_rounding +
                    std::int64_t{count} * bytes_per_comment;
        return count <= most_comments;
    }
    default:
        if (!has_mark(bytes, "\5vorbis")) return false;
        const auto memory = vet_vorbis_setup(bytes, format_);
        if (!memory) return false;
        tables_ = memory->tables;
        decoding_memory_ = memory->decoding;
        return true;
    }
}

} // namespace audio

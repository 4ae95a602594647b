#include "audio/formats/vorbis/vorbis_stream.h"

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/byte_reader.h"

namespace audio {
namespace {

// Tremor keeps the comments, at some fifty bytes for an empty one.
constexpr std::uint32_t most_comments = 10000;

/// For each sample of a long block on each channel: what Tremor keeps and what it decodes into,
/// and for each of the most frames that the reader asks for, what it is handed.
constexpr int bytes_per_block_sample = 2 * 4;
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

VorbisStream::VorbisStream(int serial_number) {
    ogg_stream_init(&state_, serial_number);
    // As Tremor begins a stream, and after each seek: with no page expected.
    ogg_stream_reset(&state_);
}

VorbisStream::VorbisStream(int serial_number, std::int64_t longest_packet)
    : VorbisStream(serial_number) {
    packets_ = all;
    longest_packet_ = longest_packet;
}

VorbisStream::~VorbisStream() {
    ogg_stream_clear(&state_);
}

void VorbisStream::refuse() {
    is_refused_ = true;
    ogg_stream_clear(&state_);
}

std::int64_t VorbisStream::memory() const {
    // Tremor holds the comments, and its libogg as much as this one.
    return header_bytes_ + state_.body_storage + decoding_memory_;
}

bool VorbisStream::take(const ogg_page& page, std::int64_t room) {
    if (is_refused_) return false;
    if (packets_ == all) return take_sound(page);
    if (ogg_page_bos(&page) && packets_ == identification) ogg_stream_reset(&state_);
    if (!page_in(page) || memory() + held() > room) refuse();
    return !is_refused_;
}

/// The packet that libogg holds open is all that a page can add to, and only when it is the next.
bool VorbisStream::take_sound(const ogg_page& page) {
    const bool is_next = ogg_page_pageno(&page) == state_.pageno;
    const long open_packet = is_next ? state_.body_fill - state_.body_returned : 0;
    return open_packet + page.body_len <= longest_packet_ && page_in(page);
}

/// Takes out of libogg what it has put together, as Tremor will.
bool VorbisStream::page_in(const ogg_page& page) {
    if (ogg_stream_pagein(&state_, const_cast<ogg_page*>(&page)) != 0) return false;
    ogg_packet packet;
    for (int result; (result = ogg_stream_packetout(&state_, &packet)) != 0;) {
        if (packets_ == all) continue;
        if (result < 0 || !take_header(packet)) return false;
    }
    return true;
}

/// Whether Tremor may have the header.
bool VorbisStream::take_header(const ogg_packet& packet) {
    constexpr std::size_t channels_at = 11;
    constexpr std::size_t block_sizes_at = 28;
    const std::span<const std::uint8_t> bytes(packet.packet, packet.bytes);
    header_bytes_ += packet.bytes;
    switch (packets_) {
    case identification: {
        if (!has_mark(bytes, "\1vorbis")) return false;
        channels_ = liba::ByteReader(bytes, channels_at).u8();
        const int long_block = 1 << (liba::ByteReader(bytes, block_sizes_at).u8() >> 4);
        decoding_memory_ =
            std::int64_t{channels_} *
            (std::int64_t{long_block} * bytes_per_block_sample + bytes_per_read_frame);
        longest_packet_ =
            std::int64_t{channels_} * long_block * most_packet_bytes_per_block_sample +
            largest_page_body;
        break;
    }
    case comments:
        if (!has_mark(bytes, "\3vorbis") || has_too_many_comments(bytes)) return false;
        break;
    default:
        if (!has_mark(bytes, "\5vorbis")) return false;
        const auto tables = vet_vorbis_setup(bytes, channels_);
        if (!tables) return false;
        decoding_memory_ += *tables;
    }
    ++packets_;
    return true;
}

} // namespace audio

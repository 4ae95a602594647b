#include "audio/formats/vorbis/vorbis_headers.h"

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/byte_reader.h"

namespace audio {
namespace {

enum Packet { identification, comments, setup, all };

// Tremor keeps the comments, at some fifty bytes for an empty one. Cover art is one of them, and
// Tremor holds that twice while it reads it.
constexpr std::uint32_t most_comments = 10000;
constexpr std::int64_t longest_headers = 6 << 20;

/// For each sample of a long block on each channel: what Tremor keeps and what it decodes into,
/// and for each of the most frames that the reader asks for, what it is handed.
constexpr int bytes_per_block_sample = 2 * 4;
constexpr int bytes_per_read_frame = 8192 * 2;

constexpr std::size_t segment_count_at = 26;
constexpr int longest_segment = 255;

/// How much of a comment packet holds the number of comments: all up to it, once that is known.
std::size_t comment_count_end(std::span<const std::uint8_t> start) {
    constexpr std::size_t vendor_length_at = 7;
    constexpr std::size_t vendor_at = vendor_length_at + 4;
    liba::ByteReader fields(start, vendor_length_at);
    const std::uint32_t vendor_length = fields.u32();
    return fields.is_good() ? vendor_at + vendor_length + 4 : vendor_at;
}

bool has_too_many_comments(std::span<const std::uint8_t> packet) {
    return liba::ByteReader(packet, comment_count_end(packet) - 4).u32() > most_comments;
}

} // namespace

VorbisHeaders::Verdict VorbisHeaders::take(const ogg_page& page) {
    if (is_refused_ || !is_in_sequence(page)) return Verdict::hide;
    next_page_number_ = ogg_page_pageno(&page) + 1;

    const std::span<const std::uint8_t> sizes(page.header + segment_count_at + 1,
                                              page.header[segment_count_at]);
    const std::uint8_t* body = page.body;
    for (const int size : sizes) {
        add({body, static_cast<std::size_t>(size)});
        body += size;
        is_packet_open_ = size == longest_segment;
        if (header_bytes_ > longest_headers || (!is_packet_open_ && !finish_packet())) {
            refuse();
            return Verdict::hide;
        }
        if (packets_ == all) return Verdict::done;
    }
    return Verdict::show;
}

bool VorbisHeaders::is_in_sequence(const ogg_page& page) const {
    const bool is_continued = ogg_page_continued(&page);
    return is_continued == is_packet_open_ &&
           (!next_page_number_ || ogg_page_pageno(&page) == *next_page_number_);
}

void VorbisHeaders::add(std::span<const std::uint8_t> bytes) {
    header_bytes_ += std::ssize(bytes);
    if (packets_ != comments) {
        packet_.insert(packet_.end(), bytes.begin(), bytes.end());
        return;
    }
    // Cover art can be megabytes, and only the number of comments counts here.
    for (std::size_t end; !bytes.empty() && (end = comment_count_end(packet_)) > packet_.size();) {
        const auto part = bytes.first(std::min(end - packet_.size(), bytes.size()));
        packet_.insert(packet_.end(), part.begin(), part.end());
        bytes = bytes.subspan(part.size());
    }
}

/// Whether Tremor may have the packet that has just ended.
bool VorbisHeaders::finish_packet() {
    constexpr std::size_t channels_at = 11;
    constexpr std::size_t block_sizes_at = 28;
    const std::vector<std::uint8_t> packet = std::exchange(packet_, {});
    switch (packets_++) {
    case identification: {
        if (!has_mark(packet, "\1vorbis")) {
            packets_ = all;
            return true;
        }
        channels_ = liba::ByteReader(packet, channels_at).u8();
        const int long_block = 1 << (liba::ByteReader(packet, block_sizes_at).u8() >> 4);
        decoding_memory_ =
            std::int64_t{channels_} *
            (std::int64_t{long_block} * bytes_per_block_sample + bytes_per_read_frame);
        return true;
    }
    case comments: return has_mark(packet, "\3vorbis") && !has_too_many_comments(packet);
    default:
        if (!has_mark(packet, "\5vorbis")) return false;
        const auto tables = vet_vorbis_setup(packet, channels_);
        decoding_memory_ += tables.value_or(0);
        return tables.has_value();
    }
}

} // namespace audio

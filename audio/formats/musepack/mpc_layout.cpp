/*
 * Walks through a Musepack file before libmpcdec sees it, and counts the audio that is really
 * there. scan() skips ID3 version 2 tags, limits the range and picks a walk by the mark. The
 * version 7 walk follows frame lengths bit by bit and leaves the range as it is. The version 8
 * walk goes from packet to packet, copies the mark and the stream header into `header`, and
 * narrows the range to begin at the first audio packet.
 */
#include "audio/formats/musepack/mpc_layout.h"

#include "audio/formats/mp3/id3_tag.h"
#include "base/liba/byte_reader.h"

#include <algorithm>

namespace audio {
namespace {

/// libmpcdec counts positions in bits, in 32 bits, and looks a little ahead.
constexpr int largest_stream = (1 << 29) - (1 << 20);

std::optional<MPCLayout> scan_version_7(FileWindow& window, int begin, int end) {
    constexpr int header_bits = 200;
    constexpr int length_bits = 20;

    const std::uint32_t claimed_frames = liba::ByteReader(window.from(begin), 4).u32();
    if (claimed_frames == 0) return std::nullopt;

    // The bits run from the top of one little-endian word to the next. A frame starts with its
    // length.
    const std::int64_t end_bit = std::int64_t{end - begin} / 4 * 32;
    std::uint32_t frames = 0;
    for (std::int64_t bit = header_bits; frames < claimed_frames; ++frames) {
        liba::ByteReader words(window.from(begin + static_cast<int>(bit / 32 * 4)));
        const std::uint64_t high = words.u32();
        // Two words are joined because a length may straddle them. At bit 200 the reader starts at
        // byte 24, the shift by 200 % 32 = 8 drops the bits before the length, and the shift by 44
        // leaves its 20 bits.
        const std::uint64_t length = (high << 32 | words.u32()) << (bit % 32) >> (64 - length_bits);
        bit += length_bits + static_cast<int>(length);
        // Leaves before the count goes up, so a frame that runs past the end is not counted.
        if (length == 0 || bit > end_bit) break;
    }
    // The encoder adds a frame for the decoder's delay, without counting it.
    const int packets = static_cast<int>(frames) + (frames == claimed_frames);
    return MPCLayout{
        .begin = begin, .end = end, .whole_packets = packets, .begun_packets = packets};
}

/// Seven bits from each byte, for as long as its top bit is set.
std::optional<std::int64_t> read_number(liba::ByteReader& bytes) {
    // Six bytes give 42 bits at most, so the number cannot overflow. 0x81, 0x05 gives 1 * 128 + 5
    // = 133.
    constexpr int longest = 6;
    std::int64_t number = 0;
    for (int i = 0; i < longest; ++i) {
        const std::uint8_t byte = bytes.u8();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80) return bytes.is_good() ? std::optional(number) : std::nullopt;
    }
    return std::nullopt;
}

/// The size of the packet at the start of the bytes, counting its key of two capitals and itself.
std::optional<int> packet_size(std::span<const std::uint8_t> bytes) {
    liba::ByteReader fields(bytes);
    const auto is_capital = [](std::uint8_t letter) { return letter >= 'A' && letter <= 'Z'; };
    if (!std::ranges::all_of(fields.take(2), is_capital)) return std::nullopt;
    const auto size = read_number(fields);
    // A size smaller than the key and size field already read is refused, so the walk over the
    // packets moves forward each time.
    if (!size || *size < std::int64_t(fields.position()) || *size > largest_stream)
        return std::nullopt;
    return static_cast<int>(*size);
}

bool is_sane_stream_header(std::span<const std::uint8_t> packet) {
    constexpr std::int64_t most_samples = std::int64_t{1} << 40;
    constexpr std::int64_t longest_packet_samples = 1152 << 14;
    constexpr int checksum_and_version = 5;
    constexpr int format_fields = 2;

    // Starts behind the two letters of the key, and the first number read is the packet's size,
    // which packet_size has checked.
    liba::ByteReader fields(packet, 2);
    read_number(fields);
    fields.skip(checksum_and_version);
    const auto samples = read_number(fields);
    const auto silence = read_number(fields);
    fields.skip(format_fields);
    // Silence must be shorter than the sound, so a header that claims 0 samples is refused too.
    return fields.is_good() && samples && silence && *samples < most_samples &&
           *silence < std::min(*samples, longest_packet_samples);
}

std::optional<MPCLayout> scan_version_8(FileWindow& window, int begin, int end) {
    MPCLayout layout;
    for (int offset = begin + 4; offset < end;) {
        // The view stays valid for the whole round, as nothing below calls the window again.
        const auto bytes = window.from(offset);
        const auto size = packet_size(bytes);
        if (!size) break;
        const bool is_whole = *size <= end - offset;

        if (has_mark(bytes, "SH") && layout.header.empty()) {
            // Leaving here keeps the header empty, so the whole file is refused.
            if (*size > std::ssize(bytes) || !is_sane_stream_header(bytes.first(*size))) break;
            layout.header = {'M', 'P', 'C', 'K'};
            std::ranges::copy(bytes.first(*size), std::back_inserter(layout.header));
        } else if (has_mark(bytes, "AP")) {
            // What lies before the first audio packet, such as a seek table, is kept from the
            // library. A packet of 500 bytes with 300 left counts as begun but not as whole, and
            // ends the walk.
            if (layout.begun_packets++ == 0) layout.begin = offset;
            layout.whole_packets += is_whole;
        }
        offset = is_whole ? offset + *size : end;
        // Moves only past packets with a usable size, so foreign bytes after the last one stay
        // outside the range.
        layout.end = offset;
        if (has_mark(bytes, "SE")) break;
    }
    if (layout.header.empty() || layout.begun_packets == 0) return std::nullopt;
    return layout;
}

} // namespace

std::optional<MPCLayout> MPCLayout::scan(FileWindow& window) {
    const int begin = skip_id3v2_tags(window);
    // 2^29 bytes would be 2^32 bits, one more than 32 bits can hold, so the range stops 2^20 bytes
    // short of that.
    const int end = begin + std::min(window.size() - begin, largest_stream);
    if (has_mark(window.from(begin), "MP+")) return scan_version_7(window, begin, end);
    if (has_mark(window.from(begin), "MPCK")) return scan_version_8(window, begin, end);
    return std::nullopt;
}

} // namespace audio

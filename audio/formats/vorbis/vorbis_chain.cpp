#include "audio/formats/vorbis/vorbis_chain.h"

#include "audio/formats/vorbis/vorbis_headers.h"

#include <algorithm>
#include <cerrno>

namespace audio {
namespace {

// Tremor's own sizes, of vorbisfile.c.
constexpr int chunk = 65535;
constexpr int read_size = 1024;

// Tremor recurses for each stream of a chain, and looks each first page up among those before it.
constexpr int most_streams = 1000;
constexpr std::size_t most_first_pages = 20000;
/// For all that Tremor holds of a chain: the headers and tables of every stream, and the decoder
/// and the largest packet of one at a time.
constexpr std::int64_t most_memory = 12 << 20;

/// What libogg takes for packets of that many bytes, or as many as the longest packet, at once. It
/// holds them in the stream that Tremor decodes from, and while Tremor seeks, in a second stream
/// in which it looks at them: each with 12 bytes for every 255 and its first lacing values. It
/// finds pages in a buffer of a page, a read and a margin more.
std::int64_t taken_by_libogg(std::int64_t held, std::int64_t longest_packet) {
    constexpr std::int64_t first_lacing = 1024 * 12;
    constexpr std::int64_t sync_buffer = 27 + 255 + 255 * 255 + read_size + 4096;
    return (held + longest_packet) * (255 + 12) / 255 + 2 * first_lacing + sync_buffer;
}

using SerialNumbers = std::vector<int>;

bool contains(const SerialNumbers& serial_numbers, int serial_number) {
    return std::ranges::find(serial_numbers, serial_number) != serial_numbers.end();
}

/// Tremor's opening of a file, step by step as in vorbisfile.c: what it reads, from where, and
/// which headers it parses. What it works out of lengths is left out.
class Rehearsal : liba::Nocopy {
public:
    explicit Rehearsal(OggSource& source) : source_(source) {
        ogg_sync_init(&sync_);
        ogg_stream_init(&stream_, -1);
    }

    ~Rehearsal() {
        ogg_stream_clear(&stream_);
        ogg_sync_clear(&sync_);
    }

    std::optional<VorbisChain> open();

private:
    long get_data();
    void seek_to(std::int64_t offset);
    std::int64_t next_page(ogg_page& page, std::int64_t boundary);
    std::int64_t last_page_before(std::int64_t begin, const SerialNumbers& serial_numbers,
                                  int& serial_number);
    bool fetch_headers(SerialNumbers& serial_numbers);
    bool page_in(ogg_page& page, std::int64_t kept_besides = 0, bool is_copied = false);
    bool fits(std::int64_t held, std::int64_t kept_besides = 0) const;
    bool skip_to_first_granule();
    bool find_streams(std::int64_t searched, std::int64_t end, int end_serial_number,
                      SerialNumbers serial_numbers);
    void find_last_page(std::int64_t before, const SerialNumbers& serial_numbers, int found);
    bool find_first_granule(std::int64_t data, int first_stream);
    int serial_number() const { return static_cast<int>(stream_.serialno); }

    OggSource& source_;
    ogg_sync_state sync_{};
    /// The stream that Tremor sets up, which it keeps from one stream of the chain to the next.
    ogg_stream_state stream_{};
    std::int64_t offset_ = 0;
    VorbisChain chain_;
    /// What Tremor keeps of every stream.
    std::int64_t kept_ = 0;
    /// The largest decoder of a stream, and the most that libogg holds of a packet.
    std::int64_t decoding_memory_ = 0;
    std::int64_t held_ = 0;
    std::int64_t longest_packet_ = 0;
    int streams_ = 0;
    /// Where Tremor found the second stream of a chain to begin.
    std::int64_t first_stream_end_ = 0;
};

std::optional<VorbisChain> Rehearsal::open() {
    // Tremor asks where the source is, to know that it can seek.
    OggSource::callbacks.seek_func(&source_, 0, SEEK_CUR);
    SerialNumbers serial_numbers;
    if (!fetch_headers(serial_numbers)) return {};
    const std::int64_t data = offset_;
    const int first_stream = serial_number();
    if (!skip_to_first_granule()) return {};

    OggSource::callbacks.seek_func(&source_, 0, SEEK_END);
    offset_ = OggSource::callbacks.tell_func(&source_);
    int end_serial_number = serial_number();
    const std::int64_t end = last_page_before(offset_, serial_numbers, end_serial_number);
    if (end < 0 || !find_streams(data, end, end_serial_number, serial_numbers)) return {};
    if (!find_first_granule(data, first_stream) || source_.has_failed()) return {};
    return chain_;
}

/// Tremor's _get_data.
long Rehearsal::get_data() {
    errno = 0;
    char* const buffer = ogg_sync_buffer(&sync_, read_size);
    const auto bytes =
        static_cast<long>(OggSource::callbacks.read_func(buffer, 1, read_size, &source_));
    if (bytes > 0) ogg_sync_wrote(&sync_, bytes);
    return bytes == 0 && errno ? -1 : bytes;
}

/// Tremor's _seek_helper: it seeks only to another offset.
void Rehearsal::seek_to(std::int64_t offset) {
    if (offset == offset_) return;
    OggSource::callbacks.seek_func(&source_, offset, SEEK_SET);
    offset_ = offset;
    ogg_sync_reset(&sync_);
}

/// Tremor's _get_next_page: where the next page begins, if before the boundary.
std::int64_t Rehearsal::next_page(ogg_page& page, std::int64_t boundary) {
    if (boundary > 0) boundary += offset_;
    for (;;) {
        if (boundary > 0 && offset_ >= boundary) return OV_FALSE;
        const long more = ogg_sync_pageseek(&sync_, &page);
        if (more < 0) {
            offset_ -= more;
        } else if (more == 0) {
            if (boundary == 0) return OV_FALSE;
            const long bytes = get_data();
            if (bytes == 0) return OV_EOF;
            if (bytes < 0) return OV_EREAD;
        } else {
            const std::int64_t at = offset_;
            offset_ += more;
            return at;
        }
    }
}

/// Tremor's _get_prev_page_serial: the last page of the serial number before `begin`, if a page
/// of the stream lies after it. Else the last page, whose serial number it gives.
std::int64_t Rehearsal::last_page_before(std::int64_t begin, const SerialNumbers& serial_numbers,
                                         int& serial_number) {
    const std::int64_t end = begin;
    std::int64_t preferred = -1;
    std::int64_t last = -1;
    int last_serial_number = -1;
    while (last == -1) {
        begin = std::max<std::int64_t>(begin - chunk, 0);
        seek_to(begin);
        while (offset_ < end) {
            ogg_page page;
            const std::int64_t at = next_page(page, end - offset_);
            if (at == OV_EREAD) return OV_EREAD;
            if (at < 0) break;
            last_serial_number = ogg_page_serialno(&page);
            last = at;
            if (last_serial_number == serial_number) preferred = at;
            if (!contains(serial_numbers, last_serial_number)) preferred = -1;
        }
    }
    if (preferred >= 0) return preferred;
    serial_number = last_serial_number;
    return last;
}

/// Tremor's _fetch_headers, from the next page on: the stream is the first of the first pages
/// whose packet is an identification header. It passes the others over, and takes any later page
/// of the stream as one more.
bool Rehearsal::fetch_headers(SerialNumbers& serial_numbers) {
    ogg_page page;
    if (next_page(page, chunk) < 0) return false;
    VorbisHeaders headers;
    ogg_packet packet;
    bool is_set = false;
    while (ogg_page_bos(&page)) {
        const int first = ogg_page_serialno(&page);
        if (contains(serial_numbers, first) || serial_numbers.size() == most_first_pages)
            return false;
        serial_numbers.push_back(first);
        if (!is_set) {
            ogg_stream_reset_serialno(&stream_, first);
            ogg_stream_pagein(&stream_, &page);
            if (ogg_stream_packetout(&stream_, &packet) > 0 && vorbis_synthesis_idheader(&packet)) {
                is_set = true;
                if (!headers.take(packet)) return false;
            }
        }
        if (next_page(page, chunk) < 0) return false;
        if (is_set && ogg_page_serialno(&page) == serial_number()) {
            if (!page_in(page, headers.kept(), true)) return false;
            break;
        }
    }
    if (!is_set) return false;

    // The comments and the setup. Tremor gives up once it has passed first pages of two others.
    bool has_passed_first_page = false;
    for (int taken = 0; taken < 2;) {
        const int result = ogg_stream_packetout(&stream_, &packet);
        if (result < 0) return false;
        if (result > 0) {
            if (!headers.take(packet)) return false;
            ++taken;
            continue;
        }
        for (;;) {
            if (next_page(page, chunk) < 0) return false;
            if (ogg_page_serialno(&page) == serial_number()) break;
            if (ogg_page_bos(&page) && std::exchange(has_passed_first_page, true)) return false;
        }
        if (!page_in(page, headers.kept(), taken == 0)) return false;
    }

    ++streams_;
    kept_ += headers.kept() + std::ssize(serial_numbers) * 2 * 4;
    decoding_memory_ = std::max(decoding_memory_, headers.decoding_memory());
    longest_packet_ = std::max(longest_packet_, headers.longest_packet());
    held_ = std::max(held_, headers.longest_packet());
    auto& longest = chain_.longest_packets[serial_number()];
    longest = std::max(longest, headers.longest_packet());
    return fits(held_);
}

/// Whether all that Tremor holds of the chain fits, were libogg to hold packets of that many bytes,
/// beside the record of the reads that its opening is to make again.
bool Rehearsal::fits(std::int64_t held, std::int64_t kept_besides) const {
    return kept_ + kept_besides + decoding_memory_ + taken_by_libogg(held, longest_packet_) +
               source_.recorded_bytes() <=
           most_memory;
}

/// Gives libogg the page as Tremor does, unless the packet that it puts together would then take
/// more than the budget, with a copy of it where Tremor copies what it parses, as of the comments.
/// The packets that it holds whole are taken out before long, but libogg keeps the room that it
/// made for them.
bool Rehearsal::page_in(ogg_page& page, std::int64_t kept_besides, bool is_copied) {
    std::int64_t open = 0;
    for (long at = stream_.lacing_fill;
         at > stream_.lacing_returned && (stream_.lacing_vals[at - 1] & 0xff) == 255; --at)
        open += 255;
    const std::int64_t packet = open + continuing_bytes(page);
    if (!fits(std::max(packet, held_), kept_besides + (is_copied ? packet : 0))) return false;
    ogg_stream_pagein(&stream_, &page);
    held_ = std::max(held_, std::int64_t{stream_.body_storage});
    return true;
}

/// Tremor's _initial_pcmoffset, which reads on to the first page of the stream with a granule.
bool Rehearsal::skip_to_first_granule() {
    const int stream = serial_number();
    for (ogg_page page; next_page(page, -1) >= 0;) {
        if (ogg_page_bos(&page)) break;
        if (ogg_page_serialno(&page) != stream) continue;
        if (!page_in(page)) return false;
        for (ogg_packet packet; ogg_stream_packetout(&stream_, &packet) != 0;) {
            // Tremor counts the samples of each.
        }
        if (ogg_page_granulepos(&page) != -1) break;
    }
    return true;
}

/// Tremor's _bisect_forward_serialno, stream by stream. While the last page is not one of the
/// current stream's serial numbers, it bisects for the first page after the stream that is not,
/// and reads the next stream's headers there.
bool Rehearsal::find_streams(std::int64_t searched, std::int64_t end, int end_serial_number,
                             SerialNumbers serial_numbers) {
    for (int streams = 1; !contains(serial_numbers, end_serial_number); ++streams) {
        if (streams == most_streams) return false;
        std::int64_t end_searched = end;
        std::int64_t next = end;
        while (searched < end_searched) {
            const std::int64_t middle =
                end_searched - searched < chunk ? searched : (searched + end_searched) / 2;
            seek_to(middle);
            ogg_page page;
            const std::int64_t last = next_page(page, -1);
            if (last == OV_EREAD) return false;
            if (last < 0 || !contains(serial_numbers, ogg_page_serialno(&page))) {
                end_searched = middle;
                if (last >= 0) next = last;
            } else {
                searched = offset_;
            }
        }
        find_last_page(next, serial_numbers,
                       static_cast<int>(static_cast<unsigned>(serial_number()) + 1));

        if (streams == 1) first_stream_end_ = next;
        seek_to(next);
        serial_numbers.clear();
        if (!fetch_headers(serial_numbers) || !skip_to_first_granule()) return false;
        searched = offset_;
    }
    find_last_page(end, serial_numbers, end_serial_number);
    return true;
}

/// Tremor's reading back for the last page of the stream, to take its length from.
void Rehearsal::find_last_page(std::int64_t before, const SerialNumbers& serial_numbers,
                               int found) {
    while (found != serial_number()) {
        found = serial_number();
        before = last_page_before(before, serial_numbers, found);
    }
}

/// Tremor's ov_raw_seek to where the sound begins, which ends its opening. It gives the pages of
/// its stream to the stream to decode, and to a second one whose packets it looks at: it reads on
/// to the first with a granule, or to where the last is of sound. Once it has passed the first page
/// of another stream, it is left with no second stream, and only reads on. It begins with the first
/// stream of a chain already set, unless that has no page after its headers.
bool Rehearsal::find_first_granule(std::int64_t data, int first_stream) {
    seek_to(data);
    ogg_stream_reset_serialno(&stream_, first_stream);
    // As Tremor starts it: from no page in particular, so with no hole before the first.
    ogg_stream_state looked_at;
    ogg_stream_init(&looked_at, first_stream);
    ogg_stream_reset(&looked_at);
    bool is_set = streams_ > 1 && data < first_stream_end_;
    int stream = first_stream;
    bool is_looking = true;
    bool is_of_sound = false;
    bool fits = true;
    for (ogg_page page; fits;) {
        ogg_packet packet;
        bool has_granule = false;
        while (!has_granule && is_looking && ogg_stream_packetout(&looked_at, &packet) > 0) {
            has_granule = packet.granulepos != -1;
            // What Tremor can take the block size of. Up to 6 bits of it name the mode.
            is_of_sound = packet.bytes > 0 && (packet.packet[0] & 1) == 0;
        }
        if (has_granule || is_of_sound || next_page(page, -1) < 0) break;

        const int serial_number = ogg_page_serialno(&page);
        if (is_set && stream != serial_number && ogg_page_bos(&page)) {
            is_set = false;
            is_looking = false;
        }
        if (!is_set) {
            if (!chain_.longest_packets.contains(serial_number)) continue;
            is_set = true;
            stream = serial_number;
            ogg_stream_reset_serialno(&stream_, serial_number);
            ogg_stream_reset_serialno(&looked_at, serial_number);
        }
        if (serial_number != stream) continue;
        fits = page_in(page);
        if (is_looking) ogg_stream_pagein(&looked_at, &page);
    }
    ogg_stream_clear(&looked_at);
    return fits;
}

} // namespace

std::optional<VorbisChain> VorbisChain::search(OggSource& source) {
    source.record_reads();
    auto chain = Rehearsal(source).open();
    OggSource::callbacks.seek_func(&source, 0, SEEK_SET);
    return chain;
}

} // namespace audio

#include "audio/formats/vorbis/ogg_source.h"

#include "audio/formats/decoding_reader.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "audio/pipeline/work_limit.h"
#include "base/liba/byte_reader.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace audio {
namespace {

// Tremor recurses for each stream of a chain, and keeps the tables of all.
constexpr std::size_t most_streams = 1000;
constexpr std::int64_t most_setup_memory = 256 << 20;
// It keeps the comments too, at some fifty bytes for an empty one. Cover art is one of them.
constexpr std::uint32_t most_comments = 10000;
constexpr int longest_headers = 32 << 20;

constexpr std::string_view page_mark = "OggS";

/// Tremor is shown one byte of nothing before the file. When its search backwards finds no page, it
/// then goes on reading, and can be stopped. With a page at offset 0 it would spin without a read.
constexpr int lead_in = 1;

OggSource& source_of(void* self) {
    return *static_cast<OggSource*>(self);
}

bool begins_stream(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t flags_at = 5;
    constexpr int first_page = 2;
    return has_mark(bytes, page_mark) && liba::ByteReader(bytes, flags_at).u8() & first_page;
}

/// A read ends there, so that each page is seen by itself: to be vetted, and because a few tiny
/// ones can keep Tremor busy for seconds. Without another page, it is all of the bytes.
std::size_t distance_to_next_page(std::span<const std::uint8_t> bytes) {
    return std::min(liba::as_text(bytes).find(page_mark, 1), bytes.size());
}

/// The start of a packet is enough to tell.
bool has_too_many_comments(std::span<const std::uint8_t> packet) {
    constexpr std::string_view mark = "\3vorbis";
    liba::ByteReader fields(packet, mark.size());
    fields.skip(fields.u32()); // The encoder's name.
    return has_mark(packet, mark) && fields.u32() > most_comments;
}

/// Puts together the packets of the stream whose first page starts the bytes that it is fed. It
/// keeps them itself: libogg's stream state grows a long packet, such as one holding cover art, by
/// a page at a time, copying it whole each time where realloc cannot extend it in place.
class PacketAssembler : liba::Nocopy {
public:
    PacketAssembler() { ogg_sync_init(&sync_); }
    ~PacketAssembler() { ogg_sync_clear(&sync_); }

    /// Valid until the next call. Empty when `next_bytes` runs out, or the first page is no page.
    std::span<const std::uint8_t> next_packet(auto next_bytes) {
        while (complete_.empty()) {
            ogg_page page{};
            const long page_size = ogg_sync_pageseek(&sync_, &page);
            if (page_size < 0 && !serial_number_) return {};
            if (page_size == 0 && !feed(next_bytes())) return {};
            if (page_size > 0) take(page);
        }
        handed_out_ = std::move(complete_.front());
        complete_.pop_front();
        return handed_out_;
    }

    /// What there is so far of the next packet.
    std::span<const std::uint8_t> unfinished_packet() const { return unfinished_; }

private:
    bool feed(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return false;
        std::ranges::copy(bytes, ogg_sync_buffer(&sync_, std::ssize(bytes)));
        return ogg_sync_wrote(&sync_, std::ssize(bytes)) == 0;
    }

    /// A packet that a lost page interrupts is dropped, and so is the rest of one whose start is
    /// missing. A segment shorter than the longest ends a packet.
    void take(const ogg_page& page) {
        constexpr std::size_t segment_count_at = 26;
        constexpr int longest_segment = 255;
        if (!serial_number_) serial_number_ = ogg_page_serialno(&page);
        if (ogg_page_serialno(&page) != *serial_number_) return;
        if (!ogg_page_continued(&page) || ogg_page_pageno(&page) != next_page_number_)
            unfinished_.clear();
        next_page_number_ = ogg_page_pageno(&page) + 1;

        bool is_skipping = ogg_page_continued(&page) && unfinished_.empty();
        const std::span<const std::uint8_t> sizes(page.header + segment_count_at + 1,
                                                  page.header[segment_count_at]);
        const std::uint8_t* body = page.body;
        for (const int size : sizes) {
            if (!is_skipping) unfinished_.insert(unfinished_.end(), body, body + size);
            body += size;
            if (size == longest_segment) continue;
            if (!is_skipping) complete_.push_back(std::move(unfinished_));
            unfinished_.clear();
            is_skipping = false;
        }
    }

    ogg_sync_state sync_{};
    std::optional<int> serial_number_;
    long next_page_number_ = 0;
    std::vector<std::uint8_t> unfinished_;
    std::deque<std::vector<std::uint8_t>> complete_;
    std::vector<std::uint8_t> handed_out_;
};

} // namespace

const ov_callbacks OggSource::callbacks{
    .read_func =
        [](void* buffer, std::size_t size, std::size_t count, void* self) {
            return source_of(self).read({static_cast<std::uint8_t*>(buffer), size * count}) / size;
        },
    .seek_func =
        [](void* self, ogg_int64_t offset, int whence) {
            source_of(self).seek(offset, whence);
            return 0;
        },
    .close_func = [](void*) { return 0; },
    .tell_func = [](void* self) -> long { return long{lead_in} + source_of(self).position_; },
};

OggSource::OggSource(os::File& file) : window_(file), position_(-lead_in) {}

std::size_t OggSource::read(std::span<std::uint8_t> buffer) {
    if (WorkLimit::is_reached()) throw DecoderAbandoned{};
    if (position_ < 0) {
        buffer.front() = 0;
        position_ = 0;
        return lead_in;
    }
    if (begins_stream(window_.from(position_))) vet_stream_at(position_);

    const auto bytes = take(position_, buffer.size() + page_mark.size());
    const std::size_t count = std::min(distance_to_next_page(bytes), buffer.size());
    std::copy_n(bytes.begin(), count, buffer.begin());
    position_ += static_cast<int>(count);
    return count;
}

void OggSource::seek(std::int64_t offset, int whence) {
    if (whence == SEEK_SET) offset -= lead_in;
    if (whence == SEEK_CUR) offset += position_;
    if (whence == SEEK_END) offset += window_.size();
    position_ = static_cast<int>(std::clamp<std::int64_t>(offset, -lead_in, window_.size()));
}

std::span<const std::uint8_t> OggSource::take(int offset, std::size_t most) {
    const auto bytes = window_.from(offset);
    if (window_.has_failed()) throw DecoderAbandoned{};
    return bytes.first(std::min(most, bytes.size()));
}

void OggSource::vet_stream_at(int offset) {
    constexpr std::size_t channels_at = 11;
    if (!vetted_offsets_.insert(offset).second) return;
    if (vetted_offsets_.size() > most_streams) throw DecoderAbandoned{};

    PacketAssembler packets;
    const auto next_bytes = [&, start = offset] {
        if (offset - start > longest_headers || has_too_many_comments(packets.unfinished_packet()))
            throw DecoderAbandoned{};
        const auto bytes = take(offset, FileWindow::lookahead);
        offset += static_cast<int>(bytes.size());
        return bytes;
    };
    const auto identification = packets.next_packet(next_bytes);
    if (!has_mark(identification, "\1vorbis")) return;
    const int channels = liba::ByteReader(identification, channels_at).u8();
    if (has_too_many_comments(packets.next_packet(next_bytes))) throw DecoderAbandoned{};
    const auto setup = packets.next_packet(next_bytes);
    if (!has_mark(setup, "\5vorbis")) return;

    const auto memory = vet_vorbis_setup(setup, channels);
    setup_memory_ += memory.value_or(0);
    if (!memory || setup_memory_ > most_setup_memory) throw DecoderAbandoned{};
}

} // namespace audio

#include "audio/formats/vorbis/ogg_source.h"

#include "audio/formats/decoding_reader.h"
#include "audio/formats/vorbis/vorbis_setup.h"
#include "base/liba/byte_reader.h"

#include <algorithm>
#include <utility>

namespace audio {
namespace {

// Tremor recurses for each stream of a chain, and keeps the tables of all.
constexpr std::size_t most_streams = 1000;
constexpr std::int64_t most_setup_memory = 256 << 20;

/// Tremor is shown one byte of nothing before the file. When its search backwards finds no page, it
/// then goes on reading, and can be stopped. With a page at offset 0 it would spin without a read.
constexpr int lead_in = 1;

OggSource& source_of(void* self) {
    return *static_cast<OggSource*>(self);
}

bool begins_stream(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t flags_at = 5;
    constexpr int first_page = 2;
    return has_mark(bytes, "OggS") && liba::ByteReader(bytes, flags_at).u8() & first_page;
}

/// Puts together the packets of the stream whose first page starts the bytes that it is fed.
class PacketAssembler : liba::Nocopy {
public:
    PacketAssembler() {
        ogg_sync_init(&sync_);
        ogg_stream_init(&stream_, 0);
    }

    ~PacketAssembler() {
        ogg_stream_clear(&stream_);
        ogg_sync_clear(&sync_);
    }

    /// Valid until the next call. Empty when `next_bytes` runs out, or the first page is no page.
    std::span<const std::uint8_t> next_packet(auto next_bytes) {
        ogg_packet packet{};
        while (ogg_stream_packetout(&stream_, &packet) != 1) {
            ogg_page page{};
            const long page_size = ogg_sync_pageseek(&sync_, &page);
            if (page_size < 0 && !has_stream_) return {};
            if (page_size == 0 && !feed(next_bytes())) return {};
            if (page_size <= 0) continue;

            if (!has_stream_) ogg_stream_reset_serialno(&stream_, ogg_page_serialno(&page));
            has_stream_ = true;
            ogg_stream_pagein(&stream_, &page);
        }
        return {packet.packet, static_cast<std::size_t>(packet.bytes)};
    }

private:
    bool feed(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return false;
        std::ranges::copy(bytes, ogg_sync_buffer(&sync_, std::ssize(bytes)));
        return ogg_sync_wrote(&sync_, std::ssize(bytes)) == 0;
    }

    ogg_sync_state sync_{};
    ogg_stream_state stream_{};
    bool has_stream_ = false;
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

OggSource::OggSource(os::File& file) : window_(file), position_(-lead_in) {
    begin_call();
}

void OggSource::begin_call() {
    // Each step back in the file costs Tremor 64 KB, however small the file is.
    bytes_allowed_ = (32 << 20) + std::int64_t{8} * window_.size();
}

std::size_t OggSource::read(std::span<std::uint8_t> buffer) {
    if (position_ < 0) {
        buffer.front() = 0;
        position_ = 0;
        spend(buffer.size());
        return lead_in;
    }
    const auto bytes = take(position_, buffer.size());
    const int start = std::exchange(position_, position_ + static_cast<int>(bytes.size()));
    const auto end = std::ranges::copy(bytes, buffer.begin()).out;

    for (auto letter = buffer.begin(); (letter = std::find(letter, end, 'O')) != end; ++letter) {
        const int offset = start + static_cast<int>(letter - buffer.begin());
        if (begins_stream(window_.from(offset))) vet_stream_at(offset);
    }
    return bytes.size();
}

void OggSource::seek(std::int64_t offset, int whence) {
    if (whence == SEEK_SET) offset -= lead_in;
    if (whence == SEEK_CUR) offset += position_;
    if (whence == SEEK_END) offset += window_.size();
    position_ = static_cast<int>(std::clamp<std::int64_t>(offset, -lead_in, window_.size()));
}

void OggSource::spend(std::size_t bytes) {
    bytes_allowed_ -= static_cast<std::int64_t>(bytes);
    if (bytes_allowed_ < 0) throw DecoderAbandoned{};
}

std::span<const std::uint8_t> OggSource::take(int offset, std::size_t most) {
    spend(most);
    const auto bytes = window_.from(offset);
    if (bytes.empty() && offset < window_.size()) throw DecoderAbandoned{};
    return bytes.first(std::min(most, bytes.size()));
}

void OggSource::vet_stream_at(int offset) {
    constexpr std::size_t channels_at = 11;
    if (!vetted_offsets_.insert(offset).second) return;
    if (vetted_offsets_.size() > most_streams) throw DecoderAbandoned{};

    const auto next_bytes = [&] {
        const auto bytes = take(offset, FileWindow::lookahead);
        offset += static_cast<int>(bytes.size());
        return bytes;
    };
    PacketAssembler packets;
    const auto identification = packets.next_packet(next_bytes);
    if (!has_mark(identification, "\1vorbis")) return;
    const int channels = liba::ByteReader(identification, channels_at).u8();
    packets.next_packet(next_bytes); // The comments.
    const auto setup = packets.next_packet(next_bytes);
    if (!has_mark(setup, "\5vorbis")) return;

    const auto memory = vet_vorbis_setup(setup, channels);
    setup_memory_ += memory.value_or(0);
    if (!memory || setup_memory_ > most_setup_memory) throw DecoderAbandoned{};
}

} // namespace audio

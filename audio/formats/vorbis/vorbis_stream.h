#pragma once

#include "base/liba/nocopy.h"

#include <cstdint>
#include <ogg/ogg.h>

namespace audio {

/// One stream of an Ogg file, put together by libogg as libogg in Tremor puts it together. So it
/// must be handed exactly the pages of the stream that Tremor is shown, in the order shown, from
/// the stream's first page or from a seek on; then its state is Tremor's.
///
/// It says of each page whether Tremor may be shown it. While the three headers are read, a page is
/// refused that completes a header on which Tremor would fail, or for which the headers would ask
/// too much memory, and so is every later page: Tremor then never has whole headers. After them, a
/// page is refused that could let a packet grow beyond what the stream can need, and libogg in
/// Tremor drops that packet as a hole.
class VorbisStream : liba::Nocopy {
public:
    /// Reads the headers, from the stream's first page.
    explicit VorbisStream(int serial_number);
    /// A stream whose headers were found safe, from anywhere in it.
    VorbisStream(int serial_number, std::int64_t longest_packet);
    ~VorbisStream();

    /// `room` is what the headers may ask of memory, while they are read as well.
    bool take(const ogg_page& page, std::int64_t room);

    /// Refuses this and every later page.
    void refuse();

    bool is_refused() const { return is_refused_; }
    bool is_vetted() const { return packets_ == all && !is_refused_; }
    bool is_settled() const { return is_vetted() || is_refused_; }
    /// Whether a page flagged as the first of its stream is one more page of this one. Tremor takes
    /// it so once the identification header is in, and starts the stream anew before.
    bool is_reading_headers() const { return packets_ > identification && packets_ < all; }

    /// About how many bytes Tremor keeps for the stream by its headers.
    std::int64_t memory() const;
    /// What this holds itself: as much as Tremor's libogg.
    std::int64_t held() const { return state_.body_storage; }
    std::int64_t longest_packet() const { return longest_packet_; }

private:
    enum Packet { identification, comments, setup, all };

    bool take_sound(const ogg_page& page);
    bool page_in(const ogg_page& page);
    bool take_header(const ogg_packet& packet);

    ogg_stream_state state_{};
    int packets_ = identification;
    bool is_refused_ = false;
    int channels_ = 0;
    std::int64_t header_bytes_ = 0;
    std::int64_t decoding_memory_ = 0;
    std::int64_t longest_packet_ = 0;
};

} // namespace audio

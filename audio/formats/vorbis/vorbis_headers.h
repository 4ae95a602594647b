#pragma once

#include <cstdint>
#include <ogg/ogg.h>
#include <optional>
#include <span>
#include <vector>

namespace audio {

/// The three header packets of one Ogg stream, put together from its pages as libogg puts them
/// together for Tremor, and vetted before Tremor is shown the page that completes each.
///
/// libogg joins pages that are out of sequence otherwise than by their numbers and flags, so only
/// pages in sequence are taken: each has the next number, and is continued exactly when the page
/// before it left a packet open. Tremor must not be shown the others.
class VorbisHeaders {
public:
    enum class Verdict {
        hide, ///< Tremor must not be shown the page.
        show, ///< Tremor may be shown it, and more headers are to come.
        done, ///< Tremor may be shown it: the headers are whole and safe, or not Vorbis at all.
    };

    /// Each page of the stream from its first on, in the order in which Tremor is to meet them.
    Verdict take(const ogg_page& page);

    /// Refuses the stream after all: its later pages are hidden too.
    void refuse() { is_refused_ = true; }

    /// About how many bytes Tremor keeps for the stream by its headers, once done.
    std::int64_t memory() const { return header_bytes_ + decoding_memory_; }

private:
    bool is_in_sequence(const ogg_page& page) const;
    void add(std::span<const std::uint8_t> bytes);
    bool finish_packet();

    std::optional<long> next_page_number_;
    bool is_packet_open_ = false;
    bool is_refused_ = false;
    int packets_ = 0;
    std::vector<std::uint8_t> packet_;
    std::int64_t header_bytes_ = 0;
    int channels_ = 0;
    std::int64_t decoding_memory_ = 0;
};

} // namespace audio

/*
 * Adds up what packets give between pages with a granule, keeping the last two such pages, so that
 * the length can be worked out where the last granule falls below the one before.
 */
#include "audio/formats/vorbis/played_end.h"

#include "audio/formats/vorbis/ogg_pages.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace audio {

PlayedEnd::PlayedEnd(vorbis_info& info, int serial_number) : info_(info) {
    ogg_stream_init(&packets_, serial_number);
    // With no page number expected yet, a first page from mid-stream does not count as a hole.
    ogg_stream_reset(&packets_);
}

PlayedEnd::~PlayedEnd() {
    ogg_stream_clear(&packets_);
}

/// A packet gives what lies between the middles of its block and the one before, as Tremor counts.
void PlayedEnd::take(ogg_page& page) {
    ogg_stream_pagein(&packets_, &page);
    for (ogg_packet packet; ogg_stream_packetout(&packets_, &packet) > 0;) {
        const long block = std::max(vorbis_packet_blocksize(&info_, &packet), 0L);
        // Blocks of 256 and 2048 give 576. A packet without a block size gives 0, as does the one
        // after it.
        last_given_ = last_block_ && block ? (last_block_ + block) / 4 : 0;
        given_ += last_given_;
        last_block_ = block;
    }
    if (ends_packet(page) && ogg_page_granulepos(&page) != -1) {
        before_last_ =
            std::exchange(last_, {ogg_page_granulepos(&page), given_, ogg_page_eos(&page) != 0});
        given_ = 0;
    }
}

std::int64_t PlayedEnd::length(std::int64_t first, std::int64_t claimed) const {
    const bool is_short =
        first >= 0 && last_.value < before_last_.value && before_last_.value - first <= INT_MAX;
    if (!is_short) return claimed;
    // With first 0, granules 10000 then 9500, 1152 given and 576 by the last packet, an end page
    // makes 10576.
    return before_last_.value - first + last_.given - (last_.is_end ? last_given_ : 0);
}

} // namespace audio

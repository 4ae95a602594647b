#pragma once

#include "base/liba/nocopy.h"

#include <cstdint>
#include <tremor/ivorbiscodec.h>

namespace audio {

/// How long Tremor plays a stream, found from its last pages. Tremor takes the length from the last
/// page. Where that claims less than the page before it, Tremor plays on past the claim, to the
/// page before, and on by what the last page's packets give, the last of them cut off by the claim.
class PlayedEnd : liba::Nocopy {
public:
    PlayedEnd(vorbis_info& info, int serial_number);
    ~PlayedEnd();

    /// The stream's pages in order, from any one on.
    void take(ogg_page& page);

    /// From the first granule that Tremor counts from, and the length that it claims.
    std::int64_t length(std::int64_t first, std::int64_t claimed) const;

private:
    struct Granule {
        std::int64_t value = -1;
        /// What the packets after those of the page before gave, up to this page's end.
        std::int64_t given = 0;
        bool is_end = false;
    };

    vorbis_info& info_;
    ogg_stream_state packets_{};
    Granule last_;
    Granule before_last_;
    std::int64_t given_ = 0;
    long last_block_ = 0;
    long last_given_ = 0;
};

} // namespace audio

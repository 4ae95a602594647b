#pragma once

#include "audio/formats/vorbis/ogg_source.h"

#include <map>
#include <optional>
#include <vector>

namespace audio {

/// The streams of an Ogg file that Tremor plays, found as Tremor finds them when it opens the file:
/// by the same steps, on the same view of the file, which is then back at its start. Tremor parses
/// headers there and nowhere else, so these are all the headers that it will parse.
///
/// Nothing when Tremor would fail to open the file, or a header that it parses is unsafe, or the
/// chain would take too much memory or work. Tremor leaves behind what it has built of a chain when
/// it fails halfway, so it is never let at such a file.
struct VorbisChain {
    static std::optional<VorbisChain> search(OggSource& source);

    /// The most bytes of a packet that each stream may need, by serial number.
    std::map<int, std::int64_t> longest_packets;
};

} // namespace audio

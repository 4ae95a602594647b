#pragma once

#include "audio/formats/file_window.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace audio {

/// Where the stream lies in a Musepack file, and how much of it is really there.
///
/// libmpcdec trusts every size, length and seek table that it reads, and crashes or searches for
/// ever when one is wrong. So it is shown only `header` followed by the bytes from `begin` to
/// `end`, and is never asked for more packets than were counted here.
struct MPCLayout {
    /// Nothing when the file is not Musepack of stream version 7 or 8, or its header is absurd.
    static std::optional<MPCLayout> scan(FileWindow& window);

    int size() const { return static_cast<int>(header.size()) + end - begin; }

    std::vector<std::uint8_t> header;
    int begin = 0;
    int end = 0;

    /// A packet of audio holds one frame in version 7, and a power of two of them in version 8.
    int whole_packets = 0;
    /// Counts a last one that is cut off too, if its first frames can be decoded.
    int begun_packets = 0;
};

} // namespace audio

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

/// An Ogg Vorbis stream that no encoder would write, with sound headers and checksums.
struct MadeUpVorbis {
    struct Page {
        std::int64_t granule = 0;
        std::vector<std::string> packets;
    };

    std::string to_bytes() const;

    int channels = 2;
    /// Those with an odd number have long blocks.
    int modes = 2;
    int empty_comments = 0;
    /// The size of one more comment, if not 0.
    int cover_art = 0;
    std::vector<Page> pages{{0, {{0}}}, {64, {{0}, {0}}}};
};

} // namespace test

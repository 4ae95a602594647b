#pragma once

#include <cstdint>
#include <map>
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
    /// Each with 2 to the power of its codeword length entries.
    int codebooks = 1;
    int codeword_length = 1;
    /// Those with an odd number have long blocks.
    int modes = 2;
    int empty_comments = 0;
    /// The size of one more comment, if not 0.
    int cover_art = 0;
    std::vector<Page> pages{{0, {{0}}}, {64, {{0}, {0}}}};
    int serial_number = 7;
    /// About how many bytes a page holds at most: fewer split the packets over pages.
    int page_fill = 1 << 16;
    /// The flags of pages by their number, in place of libogg's: 1 continued, 2 first, 4 last.
    std::map<int, std::uint8_t> page_flags;
};

} // namespace test

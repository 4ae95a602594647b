/*
 * Turns the fields of a MadeUpVorbis into the bytes of an Ogg file. Three helpers build the header
 * packets of the Vorbis format, the setup packet bit by bit, and to_bytes() puts them before the
 * caller's pages. All packets then pass through one libogg stream, which is flushed after each
 * Page so that the next begins on a page of its own.
 */
#include "tests/support/made_up_vorbis.h"

#include "tests/support/test_audio.h"

#include <ogg/ogg.h>

namespace test {
namespace {

std::string identification(int channels) {
    // Each half of the byte is a power of two: 6 in the low half for 64, 13 in the high half for
    // 8192.
    constexpr char blocks_of_64_and_8192 = '\xD6';
    return "\1vorbis" + little_endian(0, 4) + little_endian(channels, 1) + little_endian(8000, 4) +
           std::string(12, '\0') + blocks_of_64_and_8192 + '\1';
}

std::string comments(int empty, int cover_art) {
    std::string packet =
        "\3vorbis" + little_endian(0, 4) + little_endian(empty + (cover_art > 0), 4);
    // An empty comment is just its length, four zero bytes. With 3 empty ones and cover art of 100
    // bytes, the count above says 4, and 12 zero bytes come before the length 100 and its filling.
    packet.append(4 * empty, '\0');
    if (cover_art > 0) packet.append(little_endian(cover_art, 4)).append(cover_art, 'x');
    return packet + '\1';
}

/// The least there can be: one floor, residue and mapping, and codebooks of equal codewords.
std::string setup(int modes, int codebooks, int codeword_length) {
    std::string packet = "\5vorbis";
    int bits = 0;
    const auto put = [&](std::initializer_list<std::pair<int, int>> values_and_widths) {
        for (const auto& [value, width] : values_and_widths) {
            for (int bit = 0; bit < width; ++bit, ++bits) {
                // Bits fill each byte from the lowest up, and a new byte is added at every
                // multiple of eight. The value 5 in a width of 4 goes in as 1, 0, 1, 0.
                if (bits % 8 == 0) packet += '\0';
                packet.back() |= static_cast<char>((value >> bit & 1) << bits % 8);
            }
        }
    };
    // The format stores this count less one, as it does for the modes and the codeword length, so
    // 1 codebook is written as 0.
    put({{codebooks - 1, 8}});
    for (int book = 0; book < codebooks; ++book) {
        const int entries = 1 << codeword_length;
        put({{0x564342, 24}, {1, 16}, {entries, 24}, {1, 1}, {codeword_length - 1, 5}});
        // All entries share one length, so a single run covers them. Its count needs one bit more
        // than the codeword length: 2 entries of length 1 take 2 bits.
        put({{entries, codeword_length + 1}, {0, 4}});
    }
    put({{0, 22}});                                     // The time domain.
    put({{0, 6}, {1, 16}, {0, 7}, {5, 4}});             // A floor without partitions.
    put({{0, 22}, {0, 24}, {0, 24}, {0, 24}, {0, 18}}); // An empty residue.
    put({{0, 26}, {0, 24}});                            // The mapping.
    put({{modes - 1, 6}});
    for (int mode = 0; mode < modes; ++mode)
        put({{mode % 2, 1}, {0, 16}, {0, 24}});
    // The framing bit that ends the packet.
    put({{1, 1}});
    return packet;
}

} // namespace

std::string MadeUpVorbis::to_bytes() const {
    // The identification header has to be alone on the first page, so the other two headers form a
    // second one.
    std::vector<Page> all{
        {0, {identification(channels)}},
        {0, {comments(empty_comments, cover_art), setup(modes, codebooks, codeword_length)}}};
    all.insert(all.end(), pages.begin(), pages.end());

    std::string file;
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial_number);
    for (Page& page : all) {
        for (std::string& bytes : page.packets) {
            ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(bytes.data()),
                              .bytes = std::ssize(bytes),
                              .e_o_s = &bytes == &all.back().packets.back(),
                              .granulepos = page.granule};
            ogg_stream_packetin(&stream, &packet);
        }
        for (ogg_page made; ogg_stream_flush_fill(&stream, &made, page_fill);) {
            constexpr int flags_at = 5;
            // The map goes by the number of the finished page, which runs ahead of the index in
            // `all` once a small page_fill has split a Page.
            if (const auto flags = page_flags.find(ogg_page_pageno(&made));
                flags != page_flags.end()) {
                made.header[flags_at] = flags->second;
                // The checksum covers the header, so it must be made anew after the flags change.
                ogg_page_checksum_set(&made);
            }
            file.append(reinterpret_cast<const char*>(made.header), made.header_len);
            file.append(reinterpret_cast<const char*>(made.body), made.body_len);
        }
    }
    ogg_stream_clear(&stream);
    return file;
}

} // namespace test

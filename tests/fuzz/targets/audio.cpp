// Any bytes as an audio file: open, read, seek and cut.

#include "app/conversion.h"
#include "audio/pipeline/work_limit.h"
#include "base/liba/byte_reader.h"
#include "tests/fuzz/target.h"
#include "tests/support/made_up_vorbis.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>
#include <numeric>
#include <ogg/ogg.h>
#include <random>

namespace fuzz {
namespace {

using namespace test;

constexpr std::u16string_view source = u"\\source";

// A few kilobytes can hold hours of silence, so the work on one input is bounded.
constexpr int most_reads = 40;
constexpr int most_steps = 3;

void listen(audio::PlayChain& chain) {
    const audio::FileReader& reader = chain.reader();
    for (int i = 0; i < most_reads; ++i) {
        const audio::WorkLimit limit;
        const audio::PCMData block = chain.provider().read(16384);
        ASSERT_LE(block.frames(), 16384);
        ASSERT_GE(reader.position_units(), 0);
        ASSERT_LE(reader.position_units(), reader.length_units());
        ASSERT_GE(reader.backlog_units(block.frames()), 0);
        if (block.buffer.empty()) {
            ASSERT_TRUE(reader.is_end());
            return;
        }
    }
}

void run(std::string_view input) {
    const TestStorage storage;
    storage.write(source, input);
    const auto chain = audio::PlayChain::create(source);
    if (!chain) return;

    audio::FileReader& reader = chain->reader();
    listen(*chain);
    for (const double share : {0.9, 0.0, 0.4}) {
        reader.seek_seconds(reader.length_seconds() * share);
        listen(*chain);
    }

    const int length = reader.length_units();
    app::Conversion conversion(source, u"\\ringtone.mp3", length / 2, length - length / 8);
    if (!conversion.has_free_space()) return;
    for (int i = 0; i < most_steps; ++i)
        conversion.step();
}

void repair_ogg_pages(std::span<std::uint8_t> input) {
    constexpr std::size_t segment_count_at = 26;
    for (std::size_t at = 0; (at = liba::as_text(input).find("OggS", at)) != std::string::npos;
         ++at) {
        liba::ByteReader fields(input, at + segment_count_at);
        const auto lacing = fields.take(fields.u8());
        const long header_size = static_cast<long>(fields.position() - at);
        const auto body = fields.take(std::accumulate(lacing.begin(), lacing.end(), 0));
        if (!fields.is_good()) continue;
        ogg_page page{&input[at], header_size, &input[at] + header_size, std::ssize(body)};
        ogg_page_checksum_set(&page);
    }
}

/// Packets that name modes which do not exist, or end before their first fields do.
MadeUpVorbis make_vorbis_of_random_packets(int modes) {
    std::minstd_rand random(modes);
    MadeUpVorbis stream{.modes = modes, .pages = {}};
    for (int page = 1; page <= 8; ++page) {
        auto& packets = stream.pages.emplace_back(MadeUpVorbis::Page{page * page * 2000}).packets;
        for (int packet = 0; packet < 5; ++packet)
            packets.emplace_back(1 + random() % 2, static_cast<char>(random() % 4 * 2));
    }
    return stream;
}

/// Each with a page that libogg would put together otherwise than its number and flags say, or
/// that it cannot read whole: not flagged as continued, of another version after a copy of it,
/// with a granule of -1 though packets end on it, or torn. The last has a first page of sound with
/// a granule of -1, and a torn one before the end, through which Tremor's seek once broke.
std::vector<std::string> make_vorbis_of_odd_pages() {
    enum Oddity { not_continued, version_1, no_granule, torn, all };
    MadeUpVorbis stream = make_vorbis_of_random_packets(3);
    stream.codebooks = 3;
    stream.codeword_length = 6;
    stream.page_fill = 24;
    const std::string original = stream.to_bytes();
    std::vector<std::size_t> pages;
    for (std::size_t at = 0; (at = original.find("OggS", at)) != std::string::npos; ++at)
        pages.push_back(at);
    pages.push_back(original.size());

    // From the last page back, so that the offsets of those before stay right.
    const auto make = [&](std::vector<std::pair<std::size_t, Oddity>> odd_pages) {
        std::string seed = original;
        std::ranges::sort(odd_pages, std::greater{});
        for (const auto& [page, oddity] : odd_pages) {
            const std::size_t at = pages[page];
            if (oddity == not_continued) seed[at + 5] ^= 1;
            if (oddity == version_1)
                seed.insert(at, "OggS\1" + seed.substr(at + 5, pages[page + 1] - at - 5));
            if (oddity == no_granule) seed.replace(at + 6, 8, 8, '\xFF');
        }
        const auto bytes = std::as_writable_bytes(std::span(seed));
        repair_ogg_pages({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
        for (const auto& [page, oddity] : odd_pages)
            if (oddity == torn) seed.erase(pages[page + 1] - 3, 3);
        return seed;
    };

    std::vector<std::string> seeds;
    for (std::size_t page = 1; page + 2 < pages.size(); page += 2)
        for (int oddity = 0; oddity < all; ++oddity)
            seeds.push_back(make({{page, static_cast<Oddity>(oddity)}}));
    // The headers' pages have a granule of 0.
    const auto first_of_sound = std::ranges::find_if(
        pages, [&](std::size_t at) { return original.substr(at + 6, 8) != std::string(8, '\0'); });
    seeds.push_back(make({{first_of_sound - pages.begin(), no_granule}, {pages.size() - 3, torn}}));
    return seeds;
}

/// Pages of headers flagged as the first of their stream, continued or not: libogg joins them in
/// sequence all the same. Page 1 holds the comments, and it and the next ones the setup.
std::vector<std::string> make_vorbis_of_flagged_header_pages() {
    std::vector<std::string> seeds;
    for (const int page : {1, 2, 3}) {
        for (const std::uint8_t flags : {2, 3}) {
            MadeUpVorbis stream = make_vorbis_of_random_packets(3);
            stream.codebooks = 3;
            stream.codeword_length = 6;
            stream.page_fill = 40;
            stream.page_flags = {{page, flags}};
            seeds.push_back(stream.to_bytes());
        }
    }
    return seeds;
}

/// Enough streams of large setups to take hundreds of megabytes.
std::string make_long_chain_of_large_setups() {
    std::string chain;
    for (int serial_number = 1; serial_number <= 40; ++serial_number)
        chain += MadeUpVorbis{.codebooks = 3, .codeword_length = 17, .serial_number = serial_number}
                     .to_bytes();
    return chain;
}

/// Streams whose serial numbers come again, after another or right after themselves, and pages of
/// sound flagged as the first of a stream: Tremor reads the headers of some and not of others.
std::vector<std::string> make_vorbis_of_serial_numbers_again() {
    const auto stream = [](int serial_number) {
        MadeUpVorbis made = make_vorbis_of_random_packets(3);
        made.serial_number = serial_number;
        made.page_fill = 200;
        return made.to_bytes();
    };
    MadeUpVorbis flagged = make_vorbis_of_random_packets(3);
    flagged.page_flags = {{3, 2}, {5, 2}};
    return {stream(1) + stream(2) + stream(1), stream(1) + stream(2) + stream(1) + stream(3),
            stream(1) + stream(1), flagged.to_bytes()};
}

std::vector<std::string> make_seeds() {
    std::vector<std::string> seeds;
    for (const Encoding& encoding : encodings::all)
        seeds.push_back(encode_sweep(encoding, encoding.name.ends_with("PCM") ? 0.05 : 0.3));

    const Encoding others[] = {
        {"MP3 in a WAV file", "ffmpeg -v error -i in.wav -c libmp3lame -f wav out"},
        {"tagged MP3", "lame --quiet --add-id3v2 --tt Title in.wav out"},
        {"chained Vorbis of small pages",
         "for rate in 8000 11025; do "
         "ffmpeg -v error -i in.wav -ac 1 -ar $rate -page_duration 50000 -f ogg -; done > out"},
        {"Musepack of small packets",
         "mpcenc --silent --num_frames 1 in.wav o.mpc && mv o.mpc out"},
    };
    for (const Encoding& encoding : others)
        seeds.push_back(encode_sweep(encoding, 0.3));
    seeds.push_back(make_musepack_7_silence(100));
    for (const int modes : {3, 5, 64})
        seeds.push_back(make_vorbis_of_random_packets(modes).to_bytes());
    std::ranges::move(make_vorbis_of_odd_pages(), std::back_inserter(seeds));
    std::ranges::move(make_vorbis_of_flagged_header_pages(), std::back_inserter(seeds));
    seeds.push_back(make_long_chain_of_large_setups());
    std::ranges::move(make_vorbis_of_serial_numbers_again(), std::back_inserter(seeds));
    return seeds;
}

void repair_musepack_header(std::span<std::uint8_t> input) {
    liba::ByteReader fields(input, 6);
    const std::size_t packet_size = fields.u8();
    fields.skip(4);
    const auto checked = fields.take(packet_size - 7);
    if (!liba::as_text(input).starts_with("MPCKSH") || !fields.is_good()) return;

    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : checked) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    for (int i = 0; i < 4; ++i)
        input[7 + i] = static_cast<std::uint8_t>(~crc >> (24 - 8 * i));
}

void repair(std::span<std::uint8_t> input) {
    repair_ogg_pages(input);
    repair_musepack_header(input);
}

const bool added = add_target({"audio", run, make_seeds, repair});

} // namespace
} // namespace fuzz

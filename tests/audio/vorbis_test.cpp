/*
 * Checks Ogg Vorbis playback against Tremor and libogg, with encoded sweeps and with streams made
 * up or edited page by page. Files pass through a source that decides which bytes Tremor is shown,
 * and the tests look both at those bytes and at the sound, length and positions that come out.
 * Helpers split a file into pages, change them and make their checksums anew, so that a test
 * alters only what it means to. Wrappers around two Tremor calls let a test make a read fail or
 * act just before or after an opening; their state is shared by all tests here.
 */
#include "audio/formats/vorbis/ogg_source.h"
#include "audio/formats/vorbis/vorbis_chain.h"
#include "audio/pipeline/work_limit.h"
#include "tests/audio/audio_file_test.h"
#include "tests/support/made_up_vorbis.h"
#include "tests/support/read_failure.h"

#include <functional>
#include <numeric>
#include <set>
#include <tremor/ivorbisfile.h>

// A request for one failure: the wrapper of ov_read() takes it back as it fails.
static bool fail_next_read = false;
static int reads = 0;
static std::function<void()> before_opening;
static std::function<void()> after_opening;

extern "C" long __real_ov_read(OggVorbis_File* file, char* bytes, int count, int* stream);
// With the linker's wrap option, calls of ov_read() come here and the __real_ name reaches the
// library. The names need C linkage for the linker to match them. A failed read is counted too, so
// the count tells how often Tremor was asked.
extern "C" long __wrap_ov_read(OggVorbis_File* file, char* bytes, int count, int* stream) {
    ++reads;
    return std::exchange(fail_next_read, false) ? OV_EBADLINK
                                                : __real_ov_read(file, bytes, count, stream);
}

extern "C" int __real_ov_open_callbacks(void* source, OggVorbis_File* file, const char* initial,
                                        long size, ov_callbacks callbacks);
extern "C" int __wrap_ov_open_callbacks(void* source, OggVorbis_File* file, const char* initial,
                                        long size, ov_callbacks callbacks) {
    // The hook is emptied before it runs, so it runs once, and a test can see from the empty hook
    // that Tremor was really called to open a file.
    if (before_opening) std::exchange(before_opening, nullptr)();
    const int result = __real_ov_open_callbacks(source, file, initial, size, callbacks);
    // This runs before the caller learns the result, so it comes ahead of anything that the caller
    // does with the opened file.
    if (after_opening) std::exchange(after_opening, nullptr)();
    return result;
}

namespace audio {
namespace {

using namespace test;

using Vorbis = AudioFileTest;

TEST_F(Vorbis, EachBlockOfAChainCarriesTheFormatOfItsStream) {
    const auto chain =
        open(encode_sweep(encodings::vorbis, 1) +
             encode_sweep({"mono", "ffmpeg -v error -i in.wav -ac 1 -ar 22050 -f ogg out"}, 1));
    // Frames are summed by channels and rate. A block that mixed the two streams would spoil both
    // sums, each of which must be one second of its own rate.
    std::map<std::pair<int, int>, int> frames;
    for (PCMData block; (block = chain->provider().read(100)).frames() > 0;) {
        EXPECT_LE(block.frames(), 100);
        frames[{block.channels, block.sample_rate}] += block.frames();
    }
    EXPECT_EQ(frames, (decltype(frames){{{2, 44100}, 44100}, {{1, 22050}, 22050}}));
    // The rate of the reader stays that of the first stream, even after the second has played.
    EXPECT_EQ(chain->reader().sample_rate(), 44100);
}

TEST_F(Vorbis, PositionsCountFromTheFirstSampleWhateverItsGranule) {
    // The same two seconds come twice, with granules that start at 1000 s and then at 5 s. So they
    // start far from zero and go down from one stream to the next, while positions must run from 0
    // on without a jump.
    const auto chain = open(encode_sweep(
        {"chain", "sox -R in.wav a.ogg && for offset in 1000 5; do ffmpeg -v error -i a.ogg "
                  "-c copy -output_ts_offset $offset -page_duration 300000 -f ogg -; done > out"},
        2));
    FileReader& reader = chain->reader();
    int frames = 0;
    for (PCMData block; (block = chain->provider().read(5000)).frames() > 0;)
        ASSERT_EQ(reader.position_units(), frames += block.frames());
    EXPECT_EQ(frames, reader.length_units());

    reader.seek_units(0);
    const std::string whole = pull_bytes(chain->provider());
    // The second stream starts at frame 88,200, so the last two frames lie in it and the first two
    // in the first. A frame is four bytes, which makes the comparison exact to the sample.
    for (const int frame : {100, 50'000, 90'000, 150'000}) {
        reader.seek_units(frame);
        EXPECT_EQ(reader.position_units(), frame);
        EXPECT_TRUE(pull_bytes(chain->provider()) == whole.substr(frame * 4)) << frame;
    }
}

TEST_F(Vorbis, ChannelsComeInTheOrderOfAWavFile) {
    // Vorbis has its own channel orders, such as left, centre, right for three channels. Each
    // channel carries a tone of its own, so two swapped channels show as a large difference from
    // ffmpeg's output, while rounding stays below 2.
    for (const std::string layout : {"3.0", "quad", "5.0", "5.1", "6.1", "7.1"}) {
        // The lowest tone is on the fourth channel, where there may be the bass.
        const std::string command =
            "ffmpeg -v error -f lavfi -i 'aevalsrc=sin(900*t)|sin(1300*t)|sin(1700*t)|sin(300*t)|"
            "sin(2100*t)|sin(2500*t)|sin(2900*t)|sin(3300*t):d=0.3' -af 'volume=0.5,channelmap="
            "channel_layout=" +
            layout + "' -c libvorbis -f ogg out";
        // The command makes its own sound, so the sweep has no length.
        const std::string file = encode_sweep({layout, command}, 0);
        EXPECT_LT(rms_difference(pull_sound(*open(file)), decode_with_ffmpeg(file)), 2) << layout;
    }
}

/// All that Tremor is shown of a file from an offset on, once it has opened the file.
std::string shown_to_tremor(std::u16string_view path, int from = 0) {
    os::File file(path, os::File::mode_read);
    OggSource source(file);
    // The limit on packets comes from the search and has to be set before anything is read. A file
    // in which the search finds no chain is shown without one.
    if (auto chain = VorbisChain::search(source)) source.limit_packets(chain->longest_packets);
    OggSource::callbacks.seek_func(&source, from, SEEK_SET);
    std::string shown;
    char buffer[4096];
    // With items of one byte the result is a count of bytes, and 0 is the end.
    while (const auto count = OggSource::callbacks.read_func(buffer, 1, sizeof buffer, &source))
        shown.append(buffer, count);
    return shown;
}

/// The most that libogg holds of a packet of the stream when it is fed those bytes.
long most_held_of_a_packet(std::string_view bytes, int serial_number) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial_number);
    long most_held = 0;
    ogg_page page;
    // A negative result is the number of bytes passed over to reach the next possible page, and 0
    // means that no whole page is left.
    for (long size; (size = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (size < 0) continue;
        // libogg refuses a page of another serial number, so only the stream asked for is
        // measured.
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        // A gap in the stream gives -1 and not a packet, and the loop goes on past it, since more
        // packets may follow.
        while (ogg_stream_packetout(&stream, &packet) != 0) {
            // Tremor decodes it.
        }
        // Whole packets were taken out above, so what is left between the two marks is the part of
        // a packet whose end has not come.
        most_held = std::max(most_held, stream.body_fill - stream.body_returned);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return most_held;
}

/// A page of the stream after its last, on which no packet ends: empty, or the start of one.
std::string page_of_no_packet(const MadeUpVorbis& stream, std::uint8_t flags, int segments) {
    // The 27 bytes of a page header: capture pattern, version, flags, granule, serial number, page
    // number, checksum and number of segments. With two pages in the stream the number is 4, after
    // the identification page, the page of the other headers, and 2 and 3 for the sound. Segments
    // of 255 each say that the packet goes on, so none ends here.
    std::string page = "OggS" + std::string(1, '\0') + static_cast<char>(flags) +
                       std::string(8, '\xFF') + little_endian(stream.serial_number, 4) +
                       little_endian(static_cast<int>(stream.pages.size()) + 2, 4) +
                       std::string(4, '\0') + static_cast<char>(segments) +
                       std::string(segments, '\xFF') + std::string(255 * segments, '\0');
    auto* const bytes = reinterpret_cast<unsigned char*>(page.data());
    ogg_page made{bytes, 27 + segments, bytes + 27 + segments, 255 * segments};
    // Fills in the four zero bytes of the checksum; with a wrong one libogg would drop the page.
    ogg_page_checksum_set(&made);
    return page;
}

TEST_F(Vorbis, PlaysAndSeeksBesideVideo) {
    const std::string file =
        encode_sweep({"with video",
                      "ffmpeg -v error -i in.wav -f lavfi -i testsrc=d=2:s=64x48:r=5 -map 0 -map 1 "
                      "-c:a libvorbis -c:v libtheora -f ogg out"},
                     2);
    // Makes sure that there is a video stream, without which the test would show nothing.
    ASSERT_NE(file.find("\x80theora"), std::string::npos);
    const auto chain = open(file);
    ASSERT_TRUE(chain);
    FileReader& reader = chain->reader();
    EXPECT_EQ(reader.length_units(), 2 * 44100);
    reader.seek_units(44100);
    // Half of the two seconds is left after the seek, at four bytes a frame.
    EXPECT_EQ(pull_bytes(chain->provider()).size(), 44100 * 4);
}

// Such a page has a granule of -1. Tremor would take it as the stream's end, and a file whose
// pages run on after its last page stops where that last page ends.
TEST_F(Vorbis, EndsWhereTheLastPageThatEndsAPacketSays) {
    constexpr std::uint8_t last = 4;
    const MadeUpVorbis first{.pages = {{0, {{0}}}, {5000, {{0}, {0}}}}, .serial_number = 1};
    const MadeUpVorbis second{.pages = {{0, {{0}}}, {3000, {{0}, {0}}}}, .serial_number = 2};
    const int length = open(first.to_bytes() + second.to_bytes())->reader().length_units();
    // More than the first stream alone, so the second is counted too.
    ASSERT_GT(length, 5000);

    // An empty page flagged as last, an empty page without flags, and 2550 bytes of a packet that
    // does not end.
    const std::string ends[] = {
        page_of_no_packet(first, last, 0),
        page_of_no_packet(first, 0, 0),
        page_of_no_packet(first, 0, 10),
    };
    // Each page is tried between the two streams and at the end of the file, where Tremor would
    // look for the end of a stream. Both orders have the same sum of lengths.
    for (const std::string& end : ends) {
        EXPECT_EQ(open(first.to_bytes() + end + second.to_bytes())->reader().length_units(),
                  length);
        EXPECT_EQ(open(second.to_bytes() + first.to_bytes() + end)->reader().length_units(),
                  length);
    }

    const std::string tune = encode_sweep(encodings::vorbis, 1);
    const int tune_length = open(tune)->reader().length_units();
    std::string captures;
    // 20 MiB of false page starts, one every 64 bytes. Each looks like a page until its header is
    // read, which makes a search through them much dearer than one through zeros.
    while (captures.size() < 20 << 20)
        captures += "OggS" + std::string(60, '\0');
    for (const std::string& after : {std::string(20 << 20, '\0'), captures}) {
        const audio::WorkLimit limit;
        const auto chain = open(tune + after);
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->reader().length_units(), tune_length);
    }
}

TEST_F(Vorbis, TakesMegabytesOfCoverArtButNotWhatWouldTakeAllMemory) {
    EXPECT_TRUE(open(MadeUpVorbis{.empty_comments = 100, .cover_art = 4'000'000}.to_bytes()));
    // An empty comment is four bytes in the file, but in Tremor's memory it takes at least a
    // pointer, a length and a string of its own. A limit on the size in the file alone would miss
    // that.
    EXPECT_FALSE(open(MadeUpVorbis{.empty_comments = 1'000'000}.to_bytes()));
    // Tremor keeps the comments of every stream of a chain.
    const auto covered = [](int serial_number) {
        return MadeUpVorbis{.cover_art = 6'000'000, .serial_number = serial_number}.to_bytes();
    };
    // The two streams come to 12 MB of cover art together.
    EXPECT_FALSE(open(covered(1) + covered(2)));
}

// libogg puts a packet together from pages in sequence, whether or not they are flagged as first or
// continued. Page 1 holds the comments and the start of a setup of 2 to the 17 or the 18 entries.
TEST_F(Vorbis, VetsTheHeadersThatTremorReadsWhateverTheFlagsOfTheirPages) {
    constexpr std::uint8_t continued = 1;
    constexpr std::uint8_t first = 2;
    // Each map gives the flags of some pages by their number. With 4000 bytes to a page the setup
    // runs over many pages, so pages 2, 3 and 5 lie within it.
    const std::map<int, std::uint8_t> flags[] = {
        {{1, first}},
        {{2, first}},
        {{2, first | continued}},
        {{5, 0}},
        {{5, first | continued}},
        {{1, first}, {2, first}, {3, first | continued}},
    };
    for (const auto& page_flags : flags) {
        // The setup of 2 to the 17 entries must open with the same odd flags, which shows that the
        // refusal below is for the size and not for the flags.
        MadeUpVorbis stream{.codeword_length = 17, .page_fill = 4000, .page_flags = page_flags};
        EXPECT_TRUE(open(stream.to_bytes())) << testing::PrintToString(page_flags);
        stream.codeword_length = 18;
        EXPECT_FALSE(open(stream.to_bytes())) << testing::PrintToString(page_flags);
    }
}

// An encoder's packet holds a few bits a sample, and libogg holds one whole before Tremor has it.
// Tremor reads on from the start, or from anywhere after a seek.
TEST_F(Vorbis, LetsTremorHoldNoMoreOfAPacketThanItsStreamCanNeed) {
    // The second packet is 20 MiB long and shares its page's granule with two small ones, so the
    // sound around it is sound that an encoder could have made.
    const MadeUpVorbis stream{
        .pages = {{64, {{0}, std::string(20 << 20, '\1'), {0}}}, {128, {{0}}}}};
    const std::string file = stream.to_bytes();
    storage.write(path, file);
    // Shows that the raw file would make libogg hold nearly the whole packet, so the limit below
    // is due to what Tremor is shown.
    ASSERT_GT(most_held_of_a_packet(file, stream.serial_number), 19 << 20);
    const std::string last_page = file.substr(file.rfind("OggS"));
    // The last two offsets are in the middle of the large packet, where a seek of Tremor may land
    // with nothing read before.
    for (const int from : {0, 5 << 20, 15 << 20}) {
        const std::string shown = shown_to_tremor(path, from);
        EXPECT_LT(most_held_of_a_packet(shown, stream.serial_number), 1 << 20) << from;
        // Without this, showing Tremor nothing at all would pass.
        EXPECT_TRUE(shown.ends_with(last_page)) << from;
    }
}

TEST_F(Vorbis, TakesLargeSetupsButNoStreamOrChainThatWouldTakeAllMemory) {
    const auto chain_of = [](int streams, int codebooks, int codeword_length) {
        std::string file;
        for (int serial_number = 1; serial_number <= streams; ++serial_number)
            file += MadeUpVorbis{.codebooks = codebooks,
                                 .codeword_length = codeword_length,
                                 .serial_number = serial_number}
                        .to_bytes();
        return file;
    };
    // Three codebooks of 2 to the 17 entries are 393,216 entries, and 36 streams of three with 2
    // to the 10 are 110,592. The 36 large streams would be 14,155,776: each would pass alone, and
    // the sum is what counts.
    EXPECT_TRUE(open(chain_of(1, 3, 17)));
    EXPECT_TRUE(open(chain_of(36, 3, 10)));
    EXPECT_FALSE(open(chain_of(36, 3, 17)));
    // Each channel has its long blocks of 8192 samples, and a packet of a few bytes for each
    // sample.
    EXPECT_TRUE(open(MadeUpVorbis{.channels = 64}.to_bytes()));
    // At 8192 samples a channel, 64 channels have blocks of 524,288 samples and 100 have blocks of
    // 819,200.
    EXPECT_FALSE(open(MadeUpVorbis{.channels = 100}.to_bytes()));
}

TEST_F(Vorbis, SeeksPastPacketsThatCannotBeDecoded) {
    // The packet 6 names a fourth mode or, of 64, ends before its window's shape.
    for (const int modes : {3, 64}) {
        // The byte 6 is 110 in binary: a 0 for a sound packet, then the mode. Three modes take two
        // bits, which read 3, one past the last. With 64 modes the number takes six bits, and the
        // one bit left is too few for the two of the window's shape. The second page claims a
        // million frames but holds only such packets.
        const auto chain = open(MadeUpVorbis{
            .modes = modes,
            .pages = {{2064, {{0}, {2, 0}, {0}, {2, 0}, {6}}}, {1'000'000, {{6}, {6}}}}}
                                    .to_bytes());
        ASSERT_TRUE(chain);
        EXPECT_NE(pull_bytes(chain->provider()), "");
        // The seek goes to where nothing can be decoded, and must come to an end there instead of
        // searching on.
        chain->reader().seek_units(500'000);
        EXPECT_EQ(pull_bytes(chain->provider()), "");
    }
}

/// What Tremor alone makes of a file: its length, and the frames that it decodes in one pass.
std::pair<std::int64_t, std::int64_t> read_by_tremor_alone(std::string_view file) {
    // The cursor stands for the file position that the callbacks share. It is kept from 0 to the
    // size, so the number of bytes left cannot wrap in the read.
    struct Memory {
        std::string_view bytes;
        std::size_t at = 0;
    } memory{file};
    const ov_callbacks callbacks{
        .read_func =
            [](void* buffer, std::size_t size, std::size_t count, void* source) {
                auto& [bytes, at] = *static_cast<Memory*>(source);
                const std::size_t taken = std::min(size * count, bytes.size() - at);
                std::copy_n(bytes.data() + at, taken, static_cast<char*>(buffer));
                at += taken;
                return taken / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& [bytes, at] = *static_cast<Memory*>(source);
                const auto base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at : bytes.size();
                at = static_cast<std::size_t>(
                    std::clamp<ogg_int64_t>(base + offset, 0, bytes.size()));
                // Success, also when the offset had to be moved to the nearest end of the bytes.
                return 0;
            },
        .close_func = nullptr,
        .tell_func =
            [](void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); },
    };
    OggVorbis_File state;
    // A file that Tremor refuses gives -1 for both, and the caller's check for more than 0 frames
    // then fails.
    if (ov_open_callbacks(&memory, &state, nullptr, 0, callbacks) != 0) return {-1, -1};
    std::int64_t frames = 0;
    char buffer[1 << 16];
    int stream = 0;
    // The real function is called, so the count of reads and the failure on request stay out of
    // it. A negative result, such as that for a hole, is passed over and the pass goes on to the
    // end.
    for (long result; (result = __real_ov_read(&state, buffer, sizeof buffer, &stream)) != 0;)
        if (result > 0) frames += result / (2 * ov_info(&state, stream)->channels);
    const std::int64_t length = ov_pcm_total(&state, -1);
    ov_clear(&state);
    return {length, frames};
}

/// A file's pages, as libogg finds them.
std::vector<std::string> split_into_pages(std::string_view file) {
    std::vector<std::string> pages;
    for (std::size_t at = 0; (at = file.find("OggS", at)) != std::string::npos;) {
        // Byte 26 is the number of segments, and their sizes follow from byte 27 on. Sizes of 255
        // and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t header_size = 27 + static_cast<std::uint8_t>(file[at + 26]);
        std::size_t size = header_size;
        for (std::size_t segment = at + 27; segment < at + header_size; ++segment)
            size += static_cast<std::uint8_t>(file[segment]);
        pages.emplace_back(file.substr(at, size));
        // Going on after the whole page keeps a capture pattern inside a body from counting as a
        // page. Bytes between pages are dropped, and a torn last page is cut where the file ends.
        // Checksums are not looked at.
        at += size;
    }
    return pages;
}

/// The packets of a file of one stream on pages anew, each as full as it goes: the first sound
/// packets share a page with the setup, and packets go on from page to page. The setup may end in
/// bytes that Tremor passes over.
std::string on_full_pages(std::string_view file, std::size_t setup_padding = 0) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));
    ogg_stream_state in;
    ogg_stream_state out;
    ogg_page page;
    // The first page gives the serial number that both streams need before any page goes in.
    ogg_sync_pageout(&sync, &page);
    ogg_stream_init(&in, ogg_page_serialno(&page));
    ogg_stream_init(&out, ogg_page_serialno(&page));
    do {
        ogg_stream_pagein(&in, &page);
        for (ogg_packet packet; ogg_stream_packetout(&in, &packet) == 1;) {
            std::string bytes(reinterpret_cast<const char*>(packet.packet), packet.bytes);
            // Packets count from 0: identification, comments, setup. The padding is zero bytes.
            if (packet.packetno == 2) bytes.resize(bytes.size() + setup_padding);
            packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
            packet.bytes = std::ssize(bytes);
            // libogg copies the bytes here, so the string may go at the end of the round.
            ogg_stream_packetin(&out, &packet);
        }
    } while (ogg_sync_pageout(&sync, &page) == 1);

    std::string paged;
    // The fill is more than the 255 * 255 bytes that a page can hold, so a page ends when its
    // segments run out. libogg still puts the first packet on a page of its own.
    for (ogg_page made; ogg_stream_flush_fill(&out, &made, 1 << 20);) {
        paged.append(reinterpret_cast<const char*>(made.header), made.header_len);
        paged.append(reinterpret_cast<const char*>(made.body), made.body_len);
    }
    ogg_stream_clear(&out);
    ogg_stream_clear(&in);
    ogg_sync_clear(&sync);
    return paged;
}

/// The page with its flags, granule or serial number changed, and its checksum made anew.
std::string changed(std::string page, std::optional<std::uint8_t> flags,
                    std::optional<std::int64_t> granule = {},
                    std::optional<int> serial_number = {}) {
    // Flags are byte 5, the granule bytes 6 to 13 and the serial number bytes 14 to 17. What is
    // not given stays, and with nothing given only the checksum is made anew, which is how other
    // helpers here finish their pages.
    if (flags) page[5] = static_cast<char>(*flags);
    if (granule)
        page.replace(6, 8,
                     little_endian(static_cast<std::uint32_t>(*granule), 4) +
                         little_endian(static_cast<std::uint32_t>(*granule >> 32), 4));
    if (serial_number) page.replace(14, 4, little_endian(*serial_number, 4));
    auto* const bytes = reinterpret_cast<unsigned char*>(page.data());
    const long header_size = 27 + bytes[26];
    // All that follows the header counts as body, so the string has to be exactly one page.
    ogg_page made{bytes, header_size, bytes + header_size, std::ssize(page) - header_size};
    ogg_page_checksum_set(&made);
    return page;
}

/// A page of the stream on which no packet begins or ends.
std::string empty_page(int serial_number) {
    // The nine zeros are the page number, the checksum and a count of no segments, which completes
    // the 27 bytes. The granule is -1.
    return changed("OggS" + std::string(2, '\0') + std::string(8, '\xFF') +
                       little_endian(serial_number, 4) + std::string(9, '\0'),
                   {});
}

/// A packet of the stream on pages of its own, numbered on from the page number, with no granule.
std::string packet_on_pages(std::string packet, int serial_number, long page_number) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial_number);
    // Set by hand so that the pages can take their place in the middle of an existing stream.
    stream.pageno = page_number;
    // Tells libogg that the stream has already begun; otherwise it would flag the first page as
    // first.
    stream.b_o_s = 1;
    ogg_packet made{.packet = reinterpret_cast<unsigned char*>(packet.data()),
                    .bytes = std::ssize(packet),
                    .granulepos = -1};
    ogg_stream_packetin(&stream, &made);
    std::string pages;
    // 100,000 bytes need 393 segments, more than the 255 of one page, so there can be several
    // pages. Flushing writes out the last even if it is not full.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
        pages.append(reinterpret_cast<const char*>(page.header), page.header_len);
        pages.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    ogg_stream_clear(&stream);
    return pages;
}

/// The page with its bytes as one packet that goes on after it, whatever its granule says.
std::string running_on(const std::string& page) {
    const int segments = static_cast<std::uint8_t>(page[26]);
    std::string body = page.substr(27 + segments);
    // Each segment now claims 255 bytes, so the body has to grow to match. Sizes of 255 and 10
    // become 255 and 255, and 265 bytes become 510. It can only grow, as no segment had more.
    body.resize(std::size_t{255} * segments, '\0');
    return changed(page.substr(0, 27) + std::string(segments, '\xFF') + body, {});
}

std::string joined(const std::vector<std::string>& pages) {
    return std::accumulate(pages.begin(), pages.end(), std::string());
}

// The streams of a chain are told apart by serial number, so a copy of a stream needs another one.
// Each page is changed, so the file should be of one stream.
std::string with_serial_number(std::string_view file, int serial_number) {
    std::vector<std::string> pages = split_into_pages(file);
    for (std::string& page : pages)
        page = changed(page, {}, {}, serial_number);
    return joined(pages);
}

// Tremor's searches assume a file that stays as it is. One serial number starts again around
// another stream here, before a page of a packet that never ends and a torn one.
TEST_F(Vorbis, ShowsTremorTheSameFromAPageOnWhateverItReadBefore) {
    const auto pages_of = [](int serial_number) {
        return split_into_pages(
            MadeUpVorbis{.pages = {{64, {{0}, {0}}}, {128, {{0}, std::string(9000, '\1')}}},
                         .serial_number = serial_number,
                         .page_fill = 3000}
                .to_bytes());
    };
    const std::vector<std::string> first = pages_of(1);
    // The first page of stream 1, then all of stream 2, then all of stream 1. What may be shown of
    // the later pages of stream 1 must not hang on whether its earlier page was read.
    std::string file = first[0] + joined(pages_of(2)) + joined(first);
    file += first.back().substr(0, first.back().size() / 2);
    storage.write(path, file);

    const std::string shown = shown_to_tremor(path);
    // A setup was shown, so the comparisons below are not between empty strings.
    ASSERT_NE(shown.find("\5vorbis"), std::string::npos);
    std::size_t page = 0;
    for (const std::string& bytes : split_into_pages(file)) {
        // One more than the offset in the file, as the offsets that Tremor sees start one byte
        // before it.
        const int from = static_cast<int>(page) + 1;
        EXPECT_TRUE(shown_to_tremor(path, from) == shown.substr(from)) << page;
        page += bytes.size();
    }
}

/// The pages that libogg finds in the bytes, by their offset, the first byte being at `from`.
std::map<int, std::string> pages_in(std::string_view bytes, int from = 0) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));
    std::map<int, std::string> pages;
    ogg_page page;
    // The offset moves on by the size of a page or by the bytes passed over, whichever came.
    // Unlike split_into_pages(), libogg checks the checksums here, so this gives the pages that
    // Tremor would take.
    for (long size, at = from; (size = ogg_sync_pageseek(&sync, &page)) != 0;
         at += std::abs(size)) {
        if (size > 0)
            pages[static_cast<int>(at)] =
                std::string(reinterpret_cast<const char*>(page.header), page.header_len) +
                std::string(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    ogg_sync_clear(&sync);
    return pages;
}

/// A page of the bytes as one packet.
std::string page_of(std::string_view body, int serial_number, std::uint8_t flags = 0) {
    // A packet ends with the first segment below 255: 300 bytes give 255 and 45, 510 give 255, 255
    // and 0, and an empty body gives a single 0. The body can have up to 65,024 bytes, since the
    // number of segments has to fit in one byte.
    std::string lacing(body.size() / 255, '\xFF');
    lacing += static_cast<char>(body.size() % 255);
    return changed("OggS" + std::string(1, '\0') + static_cast<char>(flags) + std::string(8, '\0') +
                       little_endian(serial_number, 4) + std::string(8, '\0') +
                       static_cast<char>(lacing.size()) + lacing + std::string(body),
                   {});
}

// Tremor seeks to anywhere, and from within a page libogg can find others: in its body, or across
// its end. From wherever Tremor reads, it finds those that it finds from the start, and no other.
TEST_F(Vorbis, FindsThePagesOfTheStartFromAnyOffset) {
    constexpr std::uint8_t first = 2;
    const std::vector<std::string> tune = split_into_pages(
        MadeUpVorbis{.pages = {{64, {{0}, {0}}}, {128, {{0}}}, {192, {{0}}}}}.to_bytes());
    const std::string crossing = page_of(std::string(3000, '\2'), 5);
    // Its header promises 20,000 bytes but only 2000 are there, so the whole pages put after it
    // lie within the length that it claims.
    const std::string torn = page_of(std::string(20000, '\3'), 6).substr(0, 2000);
    // The inner pages have good checksums, so a search begun inside the outer page would take
    // them, while one from the start steps over them with it.
    const std::pair<std::string_view, std::string> cases[] = {
        {"a first page that holds pages",
         page_of(tune[0] + page_of("", 5, first) + page_of(std::string(300, '\1'), 5), 9, first) +
             joined(tune)},
        {"a page that holds the start of another",
         page_of(crossing.substr(0, 1500), 9, first) + crossing.substr(1500) + joined(tune)},
        {"a torn page over whole pages at the end",
         joined(tune) + torn + page_of("", 5, first) + tune.back()},
        {"pages of the tune in its comments",
         tune[0] + changed(tune[1], {}, {}, 8) + page_of(tune[1] + joined(tune), 8) +
             joined(std::vector(tune.begin() + 1, tune.end()))},
    };
    for (const auto& [name, file] : cases) {
        storage.write(path, file);
        const std::map<int, std::string> from_start = pages_in(shown_to_tremor(path));
        // At least the pages of the tune have to be found, or two empty maps could agree.
        ASSERT_GE(from_start.size(), tune.size()) << name;
        // Tremor's offsets count one byte before the file.
        std::set<int> offsets;
        // Around each capture pattern, also those inside bodies, the offsets are one before the
        // page, its start and one past it, where the page itself is no longer found.
        for (std::size_t at = 0; (at = file.find("OggS", at)) != std::string::npos; ++at)
            offsets.insert(
                {static_cast<int>(at), static_cast<int>(at) + 1, static_cast<int>(at) + 2});
        // A coarse sweep over the rest; 41 is small enough to land within the pages many times.
        for (int at = 0; at < std::ssize(file); at += 41)
            offsets.insert(at);
        for (const int from : offsets) {
            // From an offset on, only the pages that start there or later are expected.
            const std::map<int, std::string> expected(from_start.lower_bound(from),
                                                      from_start.end());
            EXPECT_TRUE(pages_in(shown_to_tremor(path, from), from) == expected)
                << name << " " << from;
        }
    }
}

// A file on a card may be written while it is read. Tremor is let at it only as it was when its
// opening was gone through, and what was added after that is not read.
TEST_F(Vorbis, RefusesAFileThatChangesBeforeTremorOpensIt) {
    // Forty pages of two packets of 800 bytes, so that the sound is far larger than the headers.
    const auto stream = [](int serial_number, int codeword_length = 1) {
        std::vector<MadeUpVorbis::Page> pages;
        for (int page = 1; page <= 40; ++page)
            pages.push_back({page * 1024, {std::string(800, '\0'), std::string(800, '\0')}});
        return MadeUpVorbis{
            .codeword_length = codeword_length, .pages = pages, .serial_number = serial_number}
            .to_bytes();
    };
    const std::string chain = stream(1) + stream(2);
    ASSERT_TRUE(open(chain));
    // The length of the first stream alone, which is what the last case must keep.
    const int length = open(stream(1))->reader().length_units();
    const struct {
        std::string_view name;
        std::string before;
        std::string after;
        bool opens;
    } cases[] = {
        {"its second stream's setup changed", chain, stream(1) + stream(2, 18), false},
        {"its first stream's setup changed", chain, stream(1, 18) + stream(2), false},
        {"cut short", chain, stream(1), false},
        {"a stream added", stream(1), stream(1) + stream(2), true},
    };
    for (const auto& [name, before, after, opens] : cases) {
        // The file was searched by now and Tremor has yet to open it, so the two see different
        // bytes.
        before_opening = [&] { storage.write(path, after); };
        const auto opened = open(before);
        // The empty hook shows that Tremor was called, so a refusal is not one of the file as it
        // was before the change.
        EXPECT_FALSE(before_opening) << name;
        ASSERT_EQ(opened != nullptr, opens) << name;
        if (opens) {
            // The stream that was added must not lengthen the file.
            EXPECT_EQ(opened->reader().length_units(), length) << name;
        }
    }
}

// Tremor goes back to the start of a chain once it has opened it, and it ignores a failed read on
// the way.
TEST_F(Vorbis, RefusesAChainWhoseStartFailsToReadAfterTremorOpenedIt) {
    const std::string chain = encode_sweep(encodings::vorbis, 1) +
                              with_serial_number(encode_sweep(encodings::vorbis, 1), 2);
    // Reads fail only from the moment that Tremor has opened the file, so neither the search nor
    // the opening sees a failure.
    after_opening = [&] { fail_reads_of(storage.host_path(path)); };
    EXPECT_FALSE(open(chain));
    // Tremor did open it, so the refusal came from what followed.
    EXPECT_FALSE(after_opening);
}

// Where Tremor alone is safe, the program plays at least what it plays. Its headers are read only
// where Tremor reads them, and any other page is one more page of its stream.
TEST_F(Vorbis, PlaysAllThatTremorAlonePlaysSafely) {
    constexpr std::uint8_t first = 2;
    const std::string tune = encode_sweep(encodings::vorbis, 3);
    const std::vector<std::string> pages = split_into_pages(tune);
    // libogg reads the granule from the header alone, so the page needs no body here. The array
    // gives a temporary page an address for the length of the call.
    const auto ogg_granule = [](const std::string& page) {
        return ogg_page_granulepos(std::array{
            ogg_page{reinterpret_cast<unsigned char*>(const_cast<char*>(page.data())), 27, nullptr,
                     0}}.data());
    };
    // Header pages have a granule of 0 and pages that end no packet one of -1, so the first above
    // 0 is a page of sound.
    const auto first_sound =
        std::ranges::find_if(pages,
                             [&](const std::string& page) { return ogg_granule(page) > 0; }) -
        pages.begin();
    const std::size_t middle = pages.size() / 2;
    // Each case edits its own copy, so the cases do not touch each other or the original pages.
    const auto edited = [&](auto edit) {
        std::vector<std::string> copy = pages;
        edit(copy);
        return joined(copy);
    };
    // Copies of the identification page, either all of serial number 1 or numbered from 1 on, so
    // that they are the starts of one other stream or of many.
    const auto first_pages_of_others = [&](int count, bool of_one_stream) {
        std::vector<std::string> inserted;
        for (int i = 1; i <= count; ++i)
            inserted.push_back(changed(pages[0], {}, {}, of_one_stream ? 1 : i));
        return inserted;
    };
    const int serial_number = ogg_page_serialno(std::array{
        ogg_page{reinterpret_cast<unsigned char*>(const_cast<char*>(pages[0].data())), 27, nullptr,
                 0}}.data());
    std::string long_chain;
    const std::string second =
        encode_sweep({"mono", "ffmpeg -v error -i in.wav -ac 1 -c libvorbis -f ogg out"}, 1);
    const std::string narrow =
        encode_sweep({"8 kHz", "ffmpeg -v error -i in.wav -ar 8000 -c libvorbis -f ogg out"}, 1);
    std::string chain_of_two_formats;
    for (int stream = 1; stream <= 120; ++stream) {
        long_chain += with_serial_number(second, stream);
        // Odd streams are mono and even ones have 8 kHz, so the format changes at each of the 119
        // joints.
        chain_of_two_formats += with_serial_number(stream % 2 ? second : narrow, stream);
    }
    const auto empty_pages_of_others = [&](int count) {
        std::vector<std::string> inserted;
        for (int i = 1; i <= count; ++i)
            inserted.push_back(empty_page(i));
        return inserted;
    };

    // The packets still end on these pages and only the granule says otherwise. A span lets the
    // same helper take all pages, the last few or all but the first.
    const auto claim_no_packet_ends = [](std::span<std::string> pages) {
        for (std::string& page : pages)
            page = changed(page, {}, -1);
    };
    std::vector<std::string> second_of_no_ends = split_into_pages(with_serial_number(second, 1));
    claim_no_packet_ends(second_of_no_ends);

    // Each file is odd in one way that Tremor gets over by itself. The jumps of granules go past 2
    // to the 31, beyond what the reader's int can count, and up to the largest 64-bit value.
    const std::pair<std::string_view, std::string> cases[] = {
        {"the tune", tune},
        {"its packets on pages as full as they go",
         on_full_pages(encode_sweep({"rich", "sox -R in.wav -C 10 -t ogg out"}, 10))},
        {"its first sound page flagged as first",
         edited([&](auto& copy) { copy[first_sound] = changed(copy[first_sound], first); })},
        {"every page flagged as first", edited([&](auto& copy) {
             for (std::string& page : copy)
                 page = changed(page, first);
         })},
        {"its first sound page of another version", edited([&](auto& copy) {
             // Byte 4 is the version. The checksum is made anew after the change, so that the
             // version is the only thing wrong.
             copy[first_sound][4] = 1;
             copy[first_sound] = changed(copy[first_sound], {});
         })},
        {"a stray identification page",
         edited([&](auto& copy) { copy.insert(copy.begin() + middle, pages[0]); })},
        {"then a stream of its serial number of a setup too large",
         tune + MadeUpVorbis{.codeword_length = 18, .serial_number = serial_number}.to_bytes()},
        {"401 streams together", edited([&](auto& copy) {
             std::ranges::copy(first_pages_of_others(400, false),
                               std::inserter(copy, copy.begin() + 1));
         })},
        {"8000 first pages of others before the sound", edited([&](auto& copy) {
             std::ranges::copy(first_pages_of_others(8000, false),
                               std::inserter(copy, copy.begin() + first_sound));
         })},
        {"8000 first pages of another among the sound", edited([&](auto& copy) {
             std::ranges::copy(first_pages_of_others(8000, true),
                               std::inserter(copy, copy.begin() + middle));
         })},
        {"a granule that jumps by 2^31", edited([&](auto& copy) {
             copy[middle] = changed(copy[middle], {}, ogg_granule(copy[middle]) + (1LL << 31));
         })},
        {"a page of packets that claims to end none",
         edited([&](auto& copy) { copy[middle] = changed(copy[middle], {}, -1); })},
        {"its last pages claiming to end none",
         edited([&](auto& copy) { claim_no_packet_ends(std::span(copy).last(2)); })},
        {"its last page going on into a packet that never ends",
         edited([&](auto& copy) { copy.back() = running_on(copy.back()); })},
        {"every page but the first claiming to end none",
         edited([&](auto& copy) { claim_no_packet_ends(std::span(copy).subspan(1)); })},
        {"a granule that jumps to the largest",
         edited([&](auto& copy) { copy[middle] = changed(copy[middle], {}, INT64_MAX); })},
        {"a chain whose first stream's granules leave it no length",
         edited([&](auto& copy) {
             copy[first_sound] = changed(copy[first_sound], {}, std::int64_t{1} << 58);
         }) + with_serial_number(second, 1)},
        {"a chain whose first stream's last granule is the largest",
         edited([&](auto& copy) { copy.back() = changed(copy.back(), {}, INT64_MAX); }) +
             with_serial_number(second, 1)},
        {"a chain whose first stream's last page claims to end none",
         edited([&](auto& copy) { claim_no_packet_ends(std::span(copy).last(1)); }) +
             with_serial_number(second, 1)},
        {"a chain whose first stream's last page goes on into a packet that never ends",
         edited([&](auto& copy) { copy.back() = running_on(copy.back()); }) +
             with_serial_number(second, 1)},
        {"a chain whose second stream's pages all claim to end none",
         tune + joined(second_of_no_ends)},
        {"a chain whose first stream's pages all claim to end none",
         edited(claim_no_packet_ends) + with_serial_number(second, 1)},
        {"a stream again after another", tune + with_serial_number(second, 1) + tune},
        {"a stream again after another, then a third",
         tune + with_serial_number(second, 1) + tune + with_serial_number(second, 2)},
        {"a chain of 120 streams", long_chain},
        {"a chain of 120 streams of two formats", chain_of_two_formats},
        {"100 streams of empty pages among the headers", edited([&](auto& copy) {
             std::ranges::copy(empty_pages_of_others(100), std::inserter(copy, copy.begin() + 1));
         })},
        {"100 streams of empty pages throughout the sound", edited([&](auto& copy) {
             // A new list is built here, as inserting while walking through the old one would
             // leave the iterator invalid.
             std::vector<std::string> mixed(copy.begin(), copy.begin() + first_sound);
             for (auto page = copy.begin() + first_sound; page != copy.end(); ++page) {
                 std::ranges::copy(empty_pages_of_others(100), std::back_inserter(mixed));
                 mixed.push_back(*page);
             }
             copy = mixed;
         })},
        {"a packet of 100 kB before the first granule", edited([&](auto& copy) {
             // The new pages take the number of the page that they are put before, so they follow
             // the setup without a gap in the numbers.
             const long page_number = ogg_page_pageno(std::array{
                 ogg_page{reinterpret_cast<unsigned char*>(copy[first_sound].data()), 27, nullptr,
                          0}}.data());
             copy.insert(copy.begin() + first_sound,
                         packet_on_pages(std::string(100'000, '\0'), serial_number, page_number));
         })},
        {"its setup padded to 7 MB", on_full_pages(tune, 7 << 20)},
        {"then a stream of its serial number of a setup too large, then another",
         tune + MadeUpVorbis{.codeword_length = 18, .serial_number = serial_number}.to_bytes() +
             with_serial_number(second, serial_number + 1)},
        {"its first page again at the end, with a granule far past the sound",
         edited([&](auto& copy) { copy.push_back(changed(pages[0], {}, std::int64_t{1} << 52)); })},
    };
    for (const auto& [name, file] : cases) {
        const auto [length, frames] = read_by_tremor_alone(file);
        // Tremor alone has to give sound, or "at least as much" would ask for nothing.
        ASSERT_GT(frames, 0) << name;
        const auto chain = open(file);
        ASSERT_TRUE(chain) << name;
        FileReader& reader = chain->reader();
        // The reader counts in int, so a length beyond INT_MAX is only expected to reach it.
        EXPECT_GE(reader.length_units(), std::min<std::int64_t>(length, INT_MAX)) << name;
        std::int64_t pulled = 0;
        for (PCMData block; (block = chain->provider().read(16384)).frames() > 0;)
            pulled += block.frames();
        EXPECT_GE(pulled, frames) << name;
        // The length must also cover what was played, or the position would run past the end.
        EXPECT_GE(reader.length_units(), std::min<std::int64_t>(pulled, INT_MAX)) << name;
        // Tremor's own search for a page would trust the granules.
        for (const double share : {0.9, 0.5, 0.1}) {
            reader.seek_units(static_cast<int>(reader.length_units() * share));
            // What is read does not matter here; the position after it is checked.
            chain->provider().read(16384);
            EXPECT_LE(reader.position_units(), reader.length_units()) << name;
        }
    }
}

/// What a pass from the start reads, by the count of the first frame of each unbroken stretch.
std::map<int, std::string> read_by_count(PlayChain& chain) {
    std::map<int, std::string> read;
    for (PCMData block; (block = chain.provider().read(1024)).frames() > 0;) {
        const std::string bytes(reinterpret_cast<const char*>(block.buffer.data()),
                                block.buffer.length());
        // The position is that after the block, so going back by its frames gives the count of its
        // first.
        const int count = chain.reader().position_units() - block.frames();
        auto last = read.empty() ? read.end() : std::prev(read.end());
        // A stretch goes on while the next block starts where it ends. From 0 on, 4096 bytes end
        // at frame 1024: a block at 1024 is added, and one at 12,000 starts a new stretch.
        if (last != read.end() && last->first + std::ssize(last->second) / 4 == count)
            last->second += bytes;
        else
            read.emplace(count, bytes);
    }
    return read;
}

/// That many frames of stereo from the count on, as far as a stretch goes.
std::string frames_at(const std::map<int, std::string>& read, int count, int frames) {
    // The last stretch that starts at or before the count, so there has to be one. A count in the
    // hole after it gives an empty string, and one near its end gives fewer frames.
    const auto stretch = std::prev(read.upper_bound(count));
    const std::size_t at = std::size_t{4} * (count - stretch->first);
    return at < stretch->second.size() ? stretch->second.substr(at, 4 * frames) : "";
}

// A dropped page is heard as a jump to the frames after it, and the position jumps with the sound.
// What a seek finds is then what playing from the start finds at the same count, and that is the
// frame of the song that the undamaged file has there.
TEST_F(Vorbis, CountsTheSongsFramesPastDamage) {
    const std::string stream =
        encode_sweep({"pages of 0.25 s", "sox -R in.wav a.ogg && ffmpeg -v error -i a.ogg -c copy "
                                         "-page_duration 250000 -f ogg out"},
                     3);
    const std::string sound = stream + with_serial_number(stream, 77);
    const auto whole = open(sound);
    const std::map<int, std::string> undamaged = read_by_count(*whole);
    // Undamaged, both streams together are one unbroken stretch, which makes every count a place
    // in the song.
    ASSERT_EQ(undamaged.size(), 1);

    const std::vector<std::string> pages = split_into_pages(sound);
    // Both halves are the same pages under two serial numbers, so half of them belong to each
    // stream.
    const std::size_t per_stream = pages.size() / 2;
    const auto damaged = [&](std::size_t at, auto damage) {
        std::vector<std::string> copy = pages;
        damage(copy, at);
        return joined(copy);
    };
    // The first flips a bit without a new checksum, so libogg drops the page; the second removes
    // it. The third leaves all pages whole and puts 5000 bytes after one of them, so no sound is
    // lost.
    const std::pair<std::string, std::function<void(std::vector<std::string>&, std::size_t)>>
        damages[] = {
            {"a bad checksum", [](auto& copy, std::size_t at) { copy[at][40] ^= 1; }},
            {"a page missing", [](auto& copy, std::size_t at) { copy.erase(copy.begin() + at); }},
            {"garbage", [](auto& copy, std::size_t at) { copy[at] += std::string(5000, 'x'); }},
        };
    for (const auto& [name, damage] : damages) {
        // The middle of the first stream, a third into the second, and close to the end of the
        // file.
        for (const std::size_t at :
             {per_stream / 2, per_stream + per_stream / 3, pages.size() - 3}) {
            SCOPED_TRACE(name + " at page " + std::to_string(at));
            const auto chain = open(damaged(at, damage));
            ASSERT_TRUE(chain);
            FileReader& reader = chain->reader();
            const std::map<int, std::string> read = read_by_count(*chain);
            // A lost page splits the sound in two, and garbage between pages does not.
            EXPECT_EQ(read.size(), name == "garbage" ? 1 : 2);

            // After the first packet, the sound is as before the damage.
            const int after_gap = std::prev(read.end())->first;
            // What is heard is as far back from the position as the frames not yet heard.
            reader.seek_units(0);
            // Plays from the start until the position is at least 2000 frames past the hole, so
            // that the reader has come across it and not landed behind it.
            for (PCMData block; reader.position_units() < after_gap + 2000;)
                block = chain->provider().read(1000);
            const int past_gap = reader.position_units() - after_gap;
            // If the position is 2500 past the hole and 2500 frames are not yet heard, the first
            // frame after the hole is being heard.
            EXPECT_EQ(reader.position_units() - reader.backlog_units(past_gap), after_gap);
            // With ten more frames not yet heard, the place lies before the hole. It has to be ten
            // before the end of the first stretch, and not ten before the start of the second,
            // which would be a count that has no sound.
            if (read.size() == 2) {
                const int before_gap = read.begin()->first + std::ssize(read.begin()->second) / 4;
                EXPECT_EQ(reader.position_units() - reader.backlog_units(past_gap + 10),
                          before_gap - 10);
            }
            // Leaves room for the 1000 frames that are compared.
            const int end = reader.length_units() - 1000;
            // The counts go on as in the undamaged file, so the same count has to give the same
            // bytes there.
            for (const int count : {after_gap + 4096, after_gap + 10'000}) {
                const std::string expected = frames_at(undamaged, count, 1000);
                EXPECT_EQ(expected.size(), 4000);
                EXPECT_TRUE(frames_at(read, count, 1000) == expected) << count;
            }
            // The first block after the hole is lapped with the one before it, which only a pass
            // across the hole gives: a seek there lands at the next.
            const int lapped = 1024;
            // The first two counts lie in the lapped block and land at its end, after_gap + 1024.
            // The third is exactly there, and the others land where they were sent. With garbage
            // nothing is lapped anew, so each lands on its count.
            for (const int count :
                 {after_gap, after_gap + lapped - 1, after_gap + lapped, after_gap + 3000,
                  after_gap + 15'000, (after_gap + end) / 2, end}) {
                reader.seek_units(count);
                const int landed = reader.position_units();
                EXPECT_EQ(landed, std::max(count, after_gap + (name == "garbage" ? 0 : lapped)));
                EXPECT_TRUE(pull_bytes(chain->provider()).substr(0, 4000) ==
                            frames_at(read, landed, 1000))
                    << count;
            }
        }
    }
}

// Tremor plays on past the claim of a last page that claims less than the page before it.
TEST_F(Vorbis, IsAsLongAsItPlaysWhereItsLastPageClaimsLess) {
    const std::string stream =
        encode_sweep({"pages of 0.5 s", "sox -R in.wav a.ogg && ffmpeg -v error -i a.ogg -c copy "
                                        "-page_duration 500000 -f ogg out"},
                     3);
    std::vector<std::string> pages = split_into_pages(stream);
    // One second is claimed on the last page of a stream of three.
    pages.back() = changed(pages.back(), {}, 44100);
    const std::string short_claim = joined(pages);
    // Alone and as the first of a chain, where a short count would also move all that comes after
    // it.
    for (const std::string& file : {short_claim, short_claim + with_serial_number(stream, 5)}) {
        const auto chain = open(file);
        ASSERT_TRUE(chain);
        FileReader& reader = chain->reader();
        const int length = reader.length_units();
        const std::map<int, std::string> read = read_by_count(*chain);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(std::ssize(read.begin()->second) / 4, length);
        // Nearly all of the three seconds counts; up to 2048 frames may be missing at the end.
        EXPECT_GT(length, 3 * 44100 - 2048);
        // The second count is past the claim and near the end of the first stream. The third is
        // there only in the chain, and is passed over for the single stream.
        for (const int count : {2 * 44100, 3 * 44100 - 3000, 4 * 44100, length - 1000}) {
            if (count >= length) continue;
            reader.seek_units(count);
            EXPECT_EQ(reader.position_units(), count);
            EXPECT_TRUE(pull_bytes(chain->provider()).substr(0, 4000) ==
                        frames_at(read, count, 1000))
                << count << " of " << length << " in " << file.size();
        }
    }
}

// Tremor counts a stream again of a serial number anew from its granules, as one stream with the
// first. Playing finds where Tremor's count turns there, and a seek then lands where playing heard,
// in that reader and in the next of the same file.
TEST_F(Vorbis, SeeksWherePlayingHeardAStreamAgainOfItsSerialNumber) {
    const Encoding encoding{"pages of 0.5 s", "sox -R in.wav a.ogg && ffmpeg -v error -i a.ogg "
                                              "-c copy -page_duration 500000 -f ogg out"};
    const std::string stream = encode_sweep(encoding, 2);
    const std::string other = with_serial_number(encode_sweep(encoding, 3), 9);
    // The seconds add up to 2 + 2 + 3 and 2 + 3 + 3. The repeated stream comes first in one file
    // and last in the other.
    const std::pair<std::string, int> files[] = {{stream + stream + other, 7},
                                                 {stream + other + other, 8}};
    for (const auto& [file, seconds] : files) {
        auto chain = open(file);
        // This pass has to come before the length and the seeks, as playing is what finds where
        // the count turns.
        const std::map<int, std::string> read = read_by_count(*chain);
        ASSERT_EQ(read.size(), 1);
        const int length = chain->reader().length_units();
        EXPECT_EQ(std::ssize(read.begin()->second) / 4, length);
        EXPECT_NEAR(length, seconds * 44100, 2048);
        for (const bool is_next : {false, true}) {
            if (is_next) {
                // The first chain is let go before the next opens the file, and the next one has
                // played nothing when its length is checked.
                chain.reset();
                chain = PlayChain::create(path);
                EXPECT_EQ(chain->reader().length_units(), length);
            }
            // 1.9 and 2.1 lie on both sides of the end of the first stream, and 4.1 just after the
            // repeated stream in the first file.
            for (const double second : {0.5, 1.9, 2.1, 3.0, 4.1, 5.5, 6.5}) {
                const int count = static_cast<int>(second * 44100);
                chain->reader().seek_units(count);
                EXPECT_EQ(chain->reader().position_units(), count);
                EXPECT_TRUE(pull_bytes(chain->provider()).substr(0, 4000) ==
                            frames_at(read, count, 1000))
                    << second << (is_next ? " in the next reader" : "");
            }
        }
    }
}

// Tremor leaves its state broken after an error, so it is asked nothing more: a skip does nothing.
TEST_F(Vorbis, ADecodingErrorIsAFailureAndTheEnd) {
    const auto chain = open(encode_sweep(encodings::vorbis, 1));
    FileReader& reader = chain->reader();
    // Some sound comes first, so the failure is met in the middle of playing.
    chain->provider().read(16384);
    fail_next_read = true;
    EXPECT_EQ(pull_bytes(chain->provider()), "");
    EXPECT_TRUE(reader.has_failed());

    // Neither the seek nor the pull after it may call ov_read() again, which the count of the
    // wrapper shows.
    const int reads_before = reads;
    reader.seek_units(1000);
    EXPECT_TRUE(pull_bytes(chain->provider()).empty());
    EXPECT_EQ(reads, reads_before);
    EXPECT_TRUE(reader.is_end());
}

} // namespace
} // namespace audio

#pragma once

#include "audio/formats/vorbis/ogg_pages.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <tremor/ivorbisfile.h>

namespace audio {

/// The bytes of the page that go on with a packet begun before it: up to the end of the first that
/// ends on it, or all of them.
int continuing_bytes(const ogg_page& page);

/// An Ogg file as Tremor reads it, through `callbacks` with this as the data source.
///
/// Tremor is shown those of the file's pages (see OggPages) that can be of use to it, and every
/// other byte reads as zero, which libogg passes over. So from wherever Tremor reads, libogg in it
/// finds the shown pages from there on, and which they are depends on the file alone. Headers are
/// vetted before Tremor is let at the file, by a VorbisChain, and Tremor's opening must then read
/// just what that read.
///
/// Once `limit_packets` has named the streams that Tremor plays, a page of one of them is hidden
/// that could let libogg in Tremor hold more of a packet than the stream can need. libogg then
/// drops that packet as a hole.
///
/// A read fails, as Tremor sees it, when the storage fails, a WorkLimit is reached or a read is not
/// the one expected, and every read after that fails as well. Tremor then returns in order.
class OggSource : liba::Nocopy {
public:
    static const ov_callbacks callbacks;

    explicit OggSource(os::File& file);
    ~OggSource();

    /// Keeps what each read from now on was: its offset, its size and a hash of its bytes.
    void record_reads();
    /// Has the reads from now on be the recorded ones, one by one. The first makes them all again
    /// at once, so that a file that reads otherwise by then, as one still being written can, fails
    /// before anything of it is taken.
    void repeat_recorded_reads();
    /// Whether the reads since were all the recorded ones and no more. Any read may follow.
    [[nodiscard]] bool end_recorded_reads();
    /// What the record of the reads takes.
    std::int64_t recorded_bytes() const;

    /// The most bytes of a packet that each stream may need, by serial number.
    void limit_packets(std::map<int, std::int64_t> longest_packets);

    /// Where Tremor can begin to read a stream to come to a granule: at one of the stream's pages
    /// between the offsets that Tremor is shown and on which a packet ends. It is the one after the
    /// last whose packets end before the granule, as far as the granules rise, or else the first.
    std::optional<std::int64_t> place_before(int serial_number, std::int64_t granule,
                                             std::int64_t begin, std::int64_t end);

    /// Hands `visit` the pages that Tremor is shown between the offsets, in order, each with its
    /// offset.
    void scan(std::int64_t begin, std::int64_t end,
              const std::function<void(ogg_page&, std::int64_t)>& visit);

    /// The page that Tremor read last, until it reads again, and where it begins, as Tremor counts
    /// offsets.
    std::optional<ogg_page> last_page_read();
    std::int64_t last_page_offset() const;
    std::uint32_t last_page_checksum();
    /// The checksum of the page at the offset, which tells it from any other.
    std::optional<std::uint32_t> checksum_at(std::int64_t offset);

    bool has_failed() const { return failed_; }

private:
    enum class Reads { free, recorded, to_repeat, repeated };

    /// A read, or a run of reads of zeros of one size, each where the one before ended.
    /// Kept small: Tremor's opening of a chain of hundreds of streams makes as many thousands.
    struct Read {
        /// 0 for zeros.
        std::uint64_t hash = 0;
        std::int32_t offset = 0;
        std::uint16_t size = 0;
        std::uint16_t count = 1;
    };

    /// Of a read's bytes, at a point drawn anew for each source.
    class ReadHash {
    public:
        ReadHash();
        std::uint64_t of(std::span<const std::uint8_t> bytes) const;

    private:
        /// Of the point, from 0 up to the words taken at once.
        std::array<std::uint64_t, 9> powers_;
    };

    /// The last page of a stream found, and what libogg holds of the packet that goes on after it.
    struct Trail {
        long page_number = 0;
        std::int64_t open_packet = 0;
    };
    using Trails = std::map<int, Trail>;

    std::size_t read(std::span<std::uint8_t> buffer);
    void seek(std::int64_t offset, int whence);
    std::size_t fail();
    bool reads_as_recorded();
    void find_next_stretch();
    bool is_expected(const Read& read);
    bool shows(const ogg_page& page, int offset, Trails& trails);
    bool holds_packet(const ogg_page& page, int offset, Trails& trails);
    std::int64_t open_packet_before(const ogg_page& page, int offset, std::int64_t limit);
    void visit_shown(std::optional<int> serial_number, int from, int until,
                     const std::function<bool(const ogg_page&, int)>& visit);
    int in_file(std::int64_t offset) const;

    OggPages pages_;
    ogg_sync_state sync_{};
    int position_;
    /// Where libogg has got in the file, as it reads it from the start, and how far the file has
    /// gone into it.
    int synced_ = 0;
    int fed_ = 0;
    /// From the position on to here lies a page to show, or else bytes that read as zero.
    int stretch_end_ = 0;
    std::vector<std::uint8_t> shown_page_;
    int shown_page_at_ = 0;
    bool failed_ = false;
    std::map<int, std::int64_t> longest_packets_;
    /// Since the last seek.
    Trails trails_;

    Reads reads_ = Reads::free;
    std::deque<Read> record_;
    std::size_t next_read_ = 0;
    int next_of_run_ = 0;
    const ReadHash hash_;
};

} // namespace audio

#pragma once

#include "audio/formats/file_window.h"

#include <map>
#include <optional>
#include <tremor/ivorbisfile.h>

namespace audio {

/// The bytes of the page that go on with a packet begun before it: up to the end of the first that
/// ends on it, or all of them.
int continuing_bytes(const ogg_page& page);

/// An Ogg file as Tremor reads it, through `callbacks` with this as the data source.
///
/// From wherever Tremor reads, this finds the pages as libogg will find them, and shows Tremor
/// those that can be of use to it: every other byte reads as zero, which libogg passes over. What
/// is shown from an offset on depends on the file alone, never on what was read before, so that
/// Tremor's searches find what they found before. Headers are vetted before Tremor is let at the
/// file, by a VorbisChain.
///
/// Once `limit_packets` has named the streams that Tremor plays, a page of one of them is hidden
/// that could let libogg in Tremor hold more of a packet than the stream can need. libogg then
/// drops that packet as a hole.
///
/// A read fails, as Tremor sees it, when the storage fails or a WorkLimit is reached, and every
/// read after that fails as well. Tremor then returns in order, with nothing left behind.
class OggSource : liba::Nocopy {
public:
    static const ov_callbacks callbacks;

    explicit OggSource(os::File& file);
    ~OggSource();

    /// The most bytes of a packet that each stream may need, by serial number.
    void limit_packets(std::map<int, std::int64_t> longest_packets);
    bool has_failed() const { return failed_; }

private:
    /// What was found after a page of a stream that is of no use by itself.
    struct Lookahead {
        int from = 0;
        /// Where a page of the stream is of use, or another stream begins, or the file ends.
        int to = 0;
        bool is_followed = false;
    };

    /// The last page of a stream found since the last seek.
    struct Trail {
        long page_number = 0;
        /// What libogg holds of the packet that goes on after it.
        std::int64_t open_packet = 0;
    };

    /// What libogg found in the sync state ahead of the source.
    struct Ahead {
        ogg_page page;
        long size;
    };

    std::size_t read(std::span<std::uint8_t> buffer);
    void seek(std::int64_t offset, int whence);
    std::size_t fail();
    void find_next_stretch();
    long next_in_sync(ogg_page& page);
    bool feed(ogg_sync_state& sync, int& fed, int limit);
    template <typename Visit>
    void scan(int from, int until, Visit visit);
    int find_end();
    bool shows(const ogg_page& page);
    bool is_followed(const ogg_page& page);
    std::optional<ogg_page> page_right_after();
    bool holds_packet(const ogg_page& page);
    std::int64_t open_packet_before(const ogg_page& page, std::int64_t limit);

    FileWindow window_;
    ogg_sync_state sync_{};
    std::optional<Ahead> ahead_;
    /// For searches ahead and back.
    ogg_sync_state search_{};
    int position_;
    /// How far the file has gone into the sync state.
    int fed_ = 0;
    /// From the position on to here lies a page to show, or else bytes that read as zero.
    int stretch_end_ = 0;
    std::vector<std::uint8_t> shown_page_;
    std::optional<int> end_;
    bool failed_ = false;
    /// By serial number.
    std::map<int, Lookahead> lookaheads_;
    std::map<int, std::int64_t> longest_packets_;
    std::map<int, Trail> trails_;
};

} // namespace audio

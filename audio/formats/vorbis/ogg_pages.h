#pragma once

#include "audio/formats/file_window.h"

#include <map>
#include <ogg/ogg.h>
#include <optional>
#include <set>
#include <vector>

namespace audio {

/// Where a page's checksum ends, in its header.
constexpr int checksum_end = 26;

/// Of the whole page, which tells it from any other.
std::uint32_t checksum_of(const ogg_page& page);

/// Whether a packet ends on the page, whatever its granule says.
bool ends_packet(const ogg_page& page);
/// Whether Tremor could take a stream's length from the page. It takes the granule of the stream's
/// last page, whatever ends on it.
bool gives_length(const ogg_page& page);
/// Whether the page is of use to Tremor by itself.
bool is_of_use(const ogg_page& page);

/// The pages of an Ogg file, as libogg finds them when it reads the file from its start. Begun
/// elsewhere, libogg can find others: in the body of a page, or across two. Those are never pages
/// here, so that what is found from an offset on depends on the file alone.
///
/// Where libogg is, reading from the start, is found near the place asked for: no page can be
/// longer than 64 kB, so it is either in the one page there that begins where libogg would be, or
/// at the place itself where none is over it. Only where pages lie over each other is the file
/// read from an earlier place that is known.
class OggPages : liba::Nocopy {
public:
    explicit OggPages(os::File& file);

    int size() const { return window_.size(); }
    /// Once the storage has failed or a WorkLimit was reached, nothing more is found.
    bool has_failed() const { return window_.has_failed(); }

    /// Gives libogg the file's next bytes, a few at a time, since a search often ends at the next
    /// page. False when there are none, or the storage has failed.
    bool feed(ogg_sync_state& sync, int& fed);

    /// Reads `count` bytes from `offset` on, or as many as the file has.
    std::vector<std::uint8_t> read(int offset, int count) { return window_.read(offset, count); }

    /// Where libogg, reading from the start, goes on from at or after the offset: the offset, or
    /// the end of the page that the offset is in.
    int resume_at(int offset);

    /// Hands `visit` each page from `from` on and its offset, until `visit` says false or the next
    /// page would begin at `until` or later.
    template <typename Visit>
    void scan(int from, int until, Visit visit);

    /// Whether a later page of the page's stream is of use, before a first page of another stream
    /// or the file's end. Else the page's packet is never whole, and Tremor would take the stream's
    /// length from the page, which has none. To Tremor, a page of the stream flagged as the first
    /// of one is one more page.
    bool is_followed(const ogg_page& page, int offset);

    /// Where Tremor is told that the file ends: after the last page that gives a length, so that
    /// the pages after it which claim none are played but not counted. Where another stream
    /// begins after that page, Tremor is to find it, and the end is that of the last page.
    int end();

private:
    /// What is found for the pages of a stream from an offset on.
    struct Settled {
        int until = 0;
        bool is_followed = false;
    };

    struct Around;

    std::vector<std::pair<int, int>> pages_over(const Around& around, int offset) const;
    int resume_by_reading(int offset);
    void settle_from(const ogg_page& page, int offset);

    FileWindow window_;
    /// Where libogg is known to go on as from the start.
    std::set<int> restarts_{0};
    /// Where libogg goes on from offsets in pages, for the seeks that Tremor makes again.
    std::map<int, int> resumes_;
    /// By serial number and the first page of the stream that it is known for.
    std::map<std::pair<int, int>, Settled> settled_;
    std::optional<int> end_;
};

/// Each search has a libogg of its own, so that one may be made while another visits a page.
template <typename Visit>
void OggPages::scan(int from, int until, Visit visit) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    for (int at = resume_at(from), fed = at; at < until;) {
        ogg_page page;
        const long size = ogg_sync_pageseek(&sync, &page);
        if (size > 0 && !visit(page, at)) break;
        at += static_cast<int>(std::abs(size));
        if (size == 0 && !feed(sync, fed)) break;
    }
    ogg_sync_clear(&sync);
}

} // namespace audio

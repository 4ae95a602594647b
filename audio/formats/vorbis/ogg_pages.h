#pragma once

#include "audio/formats/file_window.h"

#include <map>
#include <ogg/ogg.h>
#include <optional>
#include <vector>

namespace audio {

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
/// What is known of the pages is learnt in one pass from the start, made as far as a question
/// needs. It ends for good where the storage fails or a WorkLimit is reached.
class OggPages : liba::Nocopy {
public:
    explicit OggPages(os::File& file);
    ~OggPages();

    int size() const { return window_.size(); }
    bool has_failed() const { return window_.has_failed(); }

    /// Gives libogg the file's next bytes, a few at a time, since a search often ends at the next
    /// page. False when there are none, or the storage has failed.
    bool feed(ogg_sync_state& sync, int& fed);

    /// The last place at or before the offset from which libogg goes on as it does from the start.
    /// Mapped places are at most a few pages apart.
    int restart_before(int offset);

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
    struct Last {
        int end = 0;
        int serial_number = 0;
        bool is_followed_by_stream = false;
    };

    bool map_to(int offset);
    void take(const ogg_page& page, int offset);
    void settle_all_but(std::optional<int> serial_number, int until);

    FileWindow window_;
    ogg_sync_state mapping_{};
    /// Where libogg is in the file, and how far the file has gone into it.
    int mapped_ = 0;
    int mapping_fed_ = 0;
    bool is_mapped_ = false;
    std::vector<int> restarts_{0};
    /// For each stream, the first page since the last of use, which a later page may settle.
    std::map<int, int> unsettled_;
    /// The pages that no later page of their stream follows: by serial number and first offset,
    /// where they end.
    std::map<std::pair<int, int>, int> unfollowed_;
    std::optional<Last> last_of_length_;
    int last_page_end_ = 0;
};

/// Each search has a libogg of its own, so that one may be made while another visits a page.
template <typename Visit>
void OggPages::scan(int from, int until, Visit visit) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    for (int at = restart_before(from), fed = at; at < until;) {
        ogg_page page;
        const long size = ogg_sync_pageseek(&sync, &page);
        if (size > 0 && at >= from && !visit(page, at)) break;
        at += static_cast<int>(std::abs(size));
        if (size == 0 && !feed(sync, fed)) break;
    }
    ogg_sync_clear(&sync);
}

} // namespace audio

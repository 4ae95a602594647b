#include "audio/formats/vorbis/ogg_source.h"

#include "audio/pipeline/work_limit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace audio {
namespace {

/// Tremor is shown one byte of nothing before the file. When its search backwards finds no page, it
/// then goes on reading, and can be stopped. With a page at offset 0 it would spin without a read.
constexpr int lead_in = 1;

/// What is remembered of the pages after those of streams that are of no use by themselves. A file
/// of more streams than that at once is searched again.
constexpr std::size_t most_lookaheads = 64;

/// A lacing value of less ends a packet.
constexpr int segment_size = 255;

OggSource& source_of(void* self) {
    return *static_cast<OggSource*>(self);
}

/// Whether a packet ends on the page, whatever its granule says.
bool ends_packet(const ogg_page& page) {
    return ogg_page_packets(&page) > 0;
}

/// Whether Tremor could take a stream's length from the page. It takes the granule of the stream's
/// last page, whatever ends on it.
bool gives_length(const ogg_page& page) {
    return ogg_page_granulepos(&page) > 0;
}

/// Whether the page is of use to Tremor by itself.
bool is_of_use(const ogg_page& page) {
    return ends_packet(page) || gives_length(page);
}

/// The bytes of the page that begin a packet to go on after it. All of them where none ends.
int open_bytes(const ogg_page& page) {
    if (!ends_packet(page)) return static_cast<int>(page.body_len);
    int open = 0;
    for (const unsigned char* lacing = page.header + 27 + page.header[26];
         lacing[-1] == segment_size; --lacing)
        open += segment_size;
    return open;
}

} // namespace

int continuing_bytes(const ogg_page& page) {
    int bytes = 0;
    for (const unsigned char* lacing = page.header + 27; lacing < page.header + page.header_len;) {
        bytes += *lacing;
        if (*lacing++ < segment_size) break;
    }
    return bytes;
}

const ov_callbacks OggSource::callbacks{
    .read_func =
        [](void* buffer, std::size_t size, std::size_t count, void* self) {
            return source_of(self).read({static_cast<std::uint8_t*>(buffer), size * count}) / size;
        },
    .seek_func =
        [](void* self, ogg_int64_t offset, int whence) {
            source_of(self).seek(offset, whence);
            return 0;
        },
    .close_func = [](void*) { return 0; },
    .tell_func = [](void* self) -> long { return long{lead_in} + source_of(self).position_; },
};

OggSource::OggSource(os::File& file) : window_(file), position_(-lead_in) {
    ogg_sync_init(&sync_);
    ogg_sync_init(&search_);
}

OggSource::~OggSource() {
    ogg_sync_clear(&search_);
    ogg_sync_clear(&sync_);
}

void OggSource::limit_packets(std::map<int, std::int64_t> longest_packets) {
    longest_packets_ = std::move(longest_packets);
    trails_.clear();
}

/// A read ends with the page or the hidden stretch that it is in, so that each page is seen by
/// itself: to be vetted, and because a few tiny ones can keep Tremor busy for seconds.
std::size_t OggSource::read(std::span<std::uint8_t> buffer) {
    if (failed_ || WorkLimit::is_reached()) return fail();
    if (position_ < 0) {
        buffer.front() = 0;
        position_ = 0;
        return lead_in;
    }
    if (position_ == stretch_end_) find_next_stretch();
    if (failed_) return fail();

    const int left = stretch_end_ - position_;
    const auto count = std::min<std::size_t>(left, buffer.size());
    if (shown_page_.empty())
        std::fill_n(buffer.begin(), count, 0);
    else
        std::copy_n(shown_page_.end() - left, count, buffer.begin());
    position_ += static_cast<int>(count);
    return count;
}

/// Tremor takes a read of nothing for a failure where errno is set.
std::size_t OggSource::fail() {
    failed_ = true;
    errno = EIO;
    return 0;
}

/// Tremor looks for pages anew after a seek, even to where it is, and so does the search here.
void OggSource::seek(std::int64_t offset, int whence) {
    if (whence == SEEK_SET) offset -= lead_in;
    if (whence == SEEK_CUR) offset += position_;
    if (whence == SEEK_END) offset += find_end();
    position_ = static_cast<int>(std::clamp<std::int64_t>(offset, -lead_in, window_.size()));
    fed_ = stretch_end_ = std::max(position_, 0);
    shown_page_.clear();
    ogg_sync_reset(&sync_);
    ahead_.reset();
    trails_.clear();
}

void OggSource::find_next_stretch() {
    shown_page_.clear();
    for (;;) {
        ogg_page page{};
        const long size = next_in_sync(page);
        if (size < 0) {
            stretch_end_ = position_ + static_cast<int>(-size);
            return;
        }
        if (size > 0) {
            stretch_end_ = position_ + static_cast<int>(size);
            if (!shows(page)) return;
            shown_page_.assign(page.header, page.header + page.header_len);
            shown_page_.insert(shown_page_.end(), page.body, page.body + page.body_len);
            return;
        }
        if (!feed(sync_, fed_, window_.size())) {
            // What is left of the file never makes a page.
            stretch_end_ = window_.size();
            return;
        }
    }
}

/// Gives libogg the file's next bytes before `limit`, a few at a time, since a search often ends
/// at the next page. False when there are none, or the storage has failed.
bool OggSource::feed(ogg_sync_state& sync, int& fed, int limit) {
    constexpr std::size_t piece = 1024;
    const auto view = window_.from(fed);
    if (window_.has_failed()) {
        fail();
        return false;
    }
    const auto bytes =
        view.first(std::clamp<std::size_t>(limit - fed, 0, std::min(view.size(), piece)));
    if (bytes.empty()) return false;
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    fed += static_cast<int>(bytes.size());
    return true;
}

/// Hands `visit` each page that libogg finds from `from` on, and its offset, until `visit` says
/// false or the next page would begin at `until` or later.
template <typename Visit>
void OggSource::scan(int from, int until, Visit visit) {
    ogg_sync_reset(&search_);
    for (int at = from, fed = from; at < until;) {
        ogg_page page;
        const long size = ogg_sync_pageseek(&search_, &page);
        if (size > 0 && !visit(page, at)) return;
        at += static_cast<int>(std::abs(size));
        if (size == 0 && !feed(search_, fed, window_.size())) return;
    }
}

/// Tremor takes the length of the file's last stream from its last page before the end that it is
/// told. That end is where the last page ends that gives a length, so that pages after it which
/// claim none are played, but not counted. Where another stream begins after that page, Tremor is
/// to find it, and the end is the file's. Tremor's own search backwards from the end would read
/// what follows once more for each piece further back, and this reads it once.
int OggSource::find_end() {
    constexpr int piece = 1 << 16;
    if (end_) return *end_;
    struct Last {
        int end;
        int serial_number;
    };
    std::optional<Last> last;
    int file_end = 0;
    for (int until = window_.size(); !last && until > 0 && !failed_; until -= piece) {
        scan(std::max(until - piece, 0), until, [&](const ogg_page& page, int at) {
            const int page_end = at + static_cast<int>(page.header_len + page.body_len);
            file_end = std::max(file_end, page_end);
            if (gives_length(page)) last = Last{page_end, ogg_page_serialno(&page)};
            return true;
        });
    }
    if (!last) return *(end_ = file_end);

    bool is_followed_by_stream = false;
    scan(last->end, window_.size(), [&](const ogg_page& page, int) {
        is_followed_by_stream =
            ogg_page_bos(&page) && ogg_page_serialno(&page) != last->serial_number;
        return !is_followed_by_stream;
    });
    return *(end_ = is_followed_by_stream ? file_end : last->end);
}

/// A page that ends no packet and gives no length is of use only where a later page of its stream
/// is of use.
bool OggSource::shows(const ogg_page& page) {
    return holds_packet(page) && (is_of_use(page) || is_followed(page));
}

/// Whether a later page of the stream is of use, before another stream begins or the file ends.
/// Else the page's packet is never whole, and Tremor would take the stream's length from the page,
/// which has none. To Tremor, a page of the stream flagged as the first of one is one more page.
bool OggSource::is_followed(const ogg_page& page) {
    const int serial_number = ogg_page_serialno(&page);
    const auto settles = [&](const ogg_page& later) {
        const bool is_of_stream = ogg_page_serialno(&later) == serial_number;
        return is_of_stream ? is_of_use(later) : ogg_page_bos(&later);
    };
    // The page after often tells, as where the first pages of many streams follow each other.
    if (const auto next = page_right_after(); next && settles(*next))
        return ogg_page_serialno(&*next) == serial_number;

    if (lookaheads_.size() == most_lookaheads && !lookaheads_.contains(serial_number))
        lookaheads_.clear();
    Lookahead& known = lookaheads_[serial_number];
    if (position_ >= known.from && position_ < known.to) return known.is_followed;

    // What is found holds for the stream's pages up to where the search stopped.
    known = {position_, window_.size(), false};
    scan(stretch_end_, window_.size(), [&](const ogg_page& later, int at) {
        if (!settles(later)) return true;
        known = {position_, at, ogg_page_serialno(&later) == serial_number};
        return false;
    });
    return known.is_followed;
}

/// What libogg finds next in the file from where the source has got to: a page, bytes to skip,
/// or nothing until it is fed more.
long OggSource::next_in_sync(ogg_page& page) {
    if (!ahead_) return ogg_sync_pageseek(&sync_, &page);
    page = ahead_->page;
    return std::exchange(ahead_, std::nullopt)->size;
}

/// The page that libogg finds right after the one in hand, if it has been fed all of it.
std::optional<ogg_page> OggSource::page_right_after() {
    if (!ahead_) {
        ogg_page page{};
        const long size = ogg_sync_pageseek(&sync_, &page);
        if (size != 0) ahead_ = {page, size};
    }
    return ahead_ && ahead_->size > 0 ? std::optional(ahead_->page) : std::nullopt;
}

/// Whether libogg in Tremor, fed the stream's pages of the file in sequence, would hold no more of
/// a packet than the stream can need once it has this page. What it is fed after a seek or a page
/// hidden is less, since libogg drops the packet that it was putting together.
bool OggSource::holds_packet(const ogg_page& page) {
    const auto limit = longest_packets_.find(ogg_page_serialno(&page));
    if (limit == longest_packets_.end()) return true;

    const long page_number = ogg_page_pageno(&page);
    const auto trail = trails_.find(limit->first);
    const std::int64_t open = trail == trails_.end() ? open_packet_before(page, limit->second)
                              : trail->second.page_number + 1 == page_number
                                  ? trail->second.open_packet
                                  : 0;
    const std::int64_t held = open + continuing_bytes(page);
    trails_[limit->first] = {page_number, ends_packet(page) ? open_bytes(page) : held};
    return held <= limit->second;
}

/// What the pages of the stream before this one leave open of a packet, as far as it can matter:
/// counted back to the last on which a packet ends, or to a page out of sequence.
std::int64_t OggSource::open_packet_before(const ogg_page& page, std::int64_t limit) {
    constexpr int piece = 1 << 16;
    struct Earlier {
        long page_number;
        int open_bytes;
        bool ends_packet;
    };
    const int serial_number = ogg_page_serialno(&page);
    long expected = ogg_page_pageno(&page) - 1;
    std::int64_t open = 0;
    for (int until = position_; until > 0 && !failed_; until -= piece) {
        std::vector<Earlier> earlier;
        scan(std::max(until - piece, 0), until, [&](const ogg_page& found, int) {
            if (ogg_page_serialno(&found) == serial_number)
                earlier.push_back({ogg_page_pageno(&found), open_bytes(found), ends_packet(found)});
            return true;
        });
        std::ranges::reverse(earlier);
        for (const Earlier& found : earlier) {
            if (found.page_number != expected--) return open;
            open += found.open_bytes;
            if (found.ends_packet || open > limit) return open;
        }
    }
    return open;
}

} // namespace audio

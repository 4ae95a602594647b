#include "audio/formats/vorbis/ogg_source.h"

#include "audio/formats/decoding_reader.h"
#include "audio/pipeline/work_limit.h"

#include <algorithm>

namespace audio {
namespace {

// Tremor recurses for each stream of a chain, and keeps the headers and tables of all of them
// while it plays, so these hold for a chain as a whole.
constexpr int most_streams = 1000;
constexpr std::int64_t most_header_memory = 12 << 20;

/// Tremor is shown one byte of nothing before the file. When its search backwards finds no page, it
/// then goes on reading, and can be stopped. With a page at offset 0 it would spin without a read.
constexpr int lead_in = 1;

OggSource& source_of(void* self) {
    return *static_cast<OggSource*>(self);
}

/// Where Tremor can take a stream's end from: a granule of -1 says that no packet ends on the page.
bool ends_packet(const ogg_page& page) {
    return ogg_page_packets(&page) > 0 && ogg_page_granulepos(&page) != -1;
}

/// libogg's search for pages, from some place in a file.
struct PageSearch : liba::Nocopy {
    PageSearch() { ogg_sync_init(&sync); }
    ~PageSearch() { ogg_sync_clear(&sync); }

    ogg_sync_state sync{};
};

} // namespace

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
}

OggSource::~OggSource() {
    ogg_sync_clear(&sync_);
}

/// A read ends with the page or the hidden stretch that it is in, so that each page is seen by
/// itself: to be vetted, and because a few tiny ones can keep Tremor busy for seconds.
std::size_t OggSource::read(std::span<std::uint8_t> buffer) {
    if (WorkLimit::is_reached()) throw DecoderAbandoned{};
    if (position_ < 0) {
        buffer.front() = 0;
        position_ = 0;
        return lead_in;
    }
    if (position_ == stretch_end_) find_next_stretch();

    const int left = stretch_end_ - position_;
    const auto count = std::min<std::size_t>(left, buffer.size());
    if (shown_page_.empty())
        std::fill_n(buffer.begin(), count, 0);
    else
        std::copy_n(shown_page_.end() - left, count, buffer.begin());
    position_ += static_cast<int>(count);
    return count;
}

/// Tremor looks for pages anew after a seek, even to where it is, and so does the search here.
void OggSource::seek(std::int64_t offset, int whence) {
    if (whence == SEEK_SET) offset -= lead_in;
    if (whence == SEEK_CUR) offset += position_;
    if (whence == SEEK_END) offset += find_end();
    position_ = static_cast<int>(std::clamp<std::int64_t>(offset, -lead_in, shown_size()));
    fed_ = stretch_end_ = std::max(position_, 0);
    shown_page_.clear();
    ogg_sync_reset(&sync_);
    readings_.clear();
}

void OggSource::find_next_stretch() {
    shown_page_.clear();
    for (;;) {
        ogg_page page{};
        const long size = ogg_sync_pageseek(&sync_, &page);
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
        if (!feed(sync_, fed_, shown_size())) {
            // What is left of the file never makes a page.
            stretch_end_ = shown_size();
            return;
        }
    }
}

/// Gives libogg the file's next bytes before `limit`. False when there are none.
bool OggSource::feed(ogg_sync_state& sync, int& fed, int limit) {
    const auto view = window_.from(fed);
    if (window_.has_failed()) throw DecoderAbandoned{};
    const auto bytes = view.first(std::clamp<std::size_t>(limit - fed, 0, view.size()));
    if (bytes.empty()) return false;
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));
    fed += static_cast<int>(bytes.size());
    return true;
}

/// Hands `visit` each page that libogg finds from `from` on, and its offset, until `visit` says
/// false or the next page would begin at `until` or later.
template <typename Visit>
void OggSource::scan(int from, int until, Visit visit) {
    PageSearch search;
    for (int at = from, fed = from; at < until;) {
        ogg_page page;
        const long size = ogg_sync_pageseek(&search.sync, &page);
        if (size > 0 && !visit(page, at)) return;
        at += static_cast<int>(std::abs(size));
        if (size == 0 && !feed(search.sync, fed, window_.size())) return;
    }
}

/// Where the last page ends, which Tremor asks once it has read headers: from then on, the file
/// ends there for Tremor. Its search backwards from the end would read what follows once more for
/// each piece further back, and this reads it once.
int OggSource::find_end() {
    constexpr int piece = 1 << 16;
    if (end_) return *end_;
    for (int until = window_.size(); !end_ && until > 0; until -= piece) {
        scan(std::max(until - piece, 0), until, [&](const ogg_page& page, int at) {
            end_ =
                std::max(end_.value_or(0), at + static_cast<int>(page.header_len + page.body_len));
            return true;
        });
    }
    if (!end_) end_ = 0;
    return *end_;
}

/// libogg's streams take pages of no other version, and Tremor's seek goes wrong where a page
/// claims that no packet ends on it while one does.
bool OggSource::shows(const ogg_page& page) {
    const bool claims_no_packet = ogg_page_granulepos(&page) == -1;
    if (ogg_page_version(&page) != 0 || (claims_no_packet && ogg_page_packets(&page) > 0))
        return false;
    return (ends_packet(page) || is_followed(page)) && shows_stream(page);
}

/// Whether a later page of the stream ends a packet, before the stream or the file ends. Only then
/// is a page on which none ends of use, and Tremor would take the stream's end from the last.
bool OggSource::is_followed(const ogg_page& page) {
    if (ogg_page_eos(&page)) return false;
    const int serial_number = ogg_page_serialno(&page);
    Lookahead& known = lookaheads_[serial_number];
    if (position_ >= known.from && position_ < known.to) return known.is_followed;

    // What is found holds for the stream's pages up to where the search stopped.
    known = {position_, shown_size(), false};
    scan(stretch_end_, shown_size(), [&](const ogg_page& later, int at) {
        const bool is_of_stream = ogg_page_serialno(&later) == serial_number;
        if (!ogg_page_bos(&later) && !(is_of_stream && ends_packet(later))) return true;
        known = {position_, at, !ogg_page_bos(&later)};
        return false;
    });
    return known.is_followed;
}

bool OggSource::shows_stream(const ogg_page& page) {
    Reading* const reading = reading_for(page);
    if (!reading) return true;
    VorbisStream& stream = reading->stream;
    const bool was_settled = stream.is_settled();
    const bool shows = stream.take(page, room_for(*reading));
    if (was_settled) return shows;

    if (stream.is_vetted() && vetted_streams_ == most_streams) stream.refuse();
    if (stream.is_settled()) settle(*reading);
    return shows && !stream.is_refused();
}

/// Where the page is read. None for a stream that Tremor has no headers of and never will.
OggSource::Reading* OggSource::reading_for(const ogg_page& page) {
    const int serial_number = ogg_page_serialno(&page);
    const auto reading = readings_.find(serial_number);
    const bool begins = ogg_page_bos(&page) && (reading == readings_.end() ||
                                                !reading->second.stream.is_reading_headers());
    if (!begins && reading != readings_.end()) return &reading->second;
    if (reading != readings_.end()) readings_.erase(reading);

    // The stream's first page is the last one before this that was found.
    const StreamKey key{serial_number, position_};
    auto known = streams_.upper_bound(key);
    const bool is_known = known != streams_.begin() && (--known)->first.first == serial_number &&
                          (!begins || known->first == key);
    if (!is_known && !begins) return nullptr;
    if (!is_known) return &readings_.try_emplace(serial_number, key).first->second;

    const auto& [first_page, stream] = *known;
    Reading& found =
        readings_.try_emplace(serial_number, first_page, stream.longest_packet).first->second;
    if (stream.is_hidden) found.stream.refuse();
    return &found;
}

/// What the headers of a stream may take of the budget, while the others are read as well.
std::int64_t OggSource::room_for(const Reading& reading) const {
    std::int64_t room = most_header_memory - header_memory_;
    for (const auto& [serial_number, other] : readings_)
        if (&other != &reading && !other.stream.is_settled())
            room -= other.stream.memory() + other.stream.held();
    return room;
}

void OggSource::settle(const Reading& reading) {
    const VorbisStream& stream = reading.stream;
    streams_[reading.key] = {stream.is_refused(), stream.longest_packet()};
    if (stream.is_refused()) return;
    ++vetted_streams_;
    header_memory_ += stream.memory();
}

} // namespace audio

#include "audio/formats/vorbis/ogg_source.h"

#include "audio/pipeline/work_limit.h"
#include "base/liba/byte_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

namespace audio {
namespace {

/// Tremor is shown one byte of nothing before the file. When its search backwards finds no page, it
/// then goes on reading, and can be stopped. With a page at offset 0 it would spin without a read.
constexpr int lead_in = 1;

/// A lacing value of less ends a packet.
constexpr int segment_size = 255;

/// The hash of a read's bytes is their polynomial, in words and led by a 1, at a point that the
/// file cannot know. Two different reads of n words agree at no more than n of the prime's points.
constexpr std::uint64_t hash_prime = (std::uint64_t{1} << 61) - 1;

__extension__ using Wide = unsigned __int128;

/// Of a value below 2^125.
std::uint64_t remainder(Wide value) {
    const auto once = static_cast<Wide>((value & hash_prime) + (value >> 61));
    const auto twice = static_cast<std::uint64_t>((once & hash_prime) + (once >> 61));
    return twice >= hash_prime ? twice - hash_prime : twice;
}

OggSource& source_of(void* self) {
    return *static_cast<OggSource*>(self);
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

OggSource::ReadHash::ReadHash() : powers_{1} {
    std::random_device device;
    const std::uint64_t point =
        std::uniform_int_distribution<std::uint64_t>(1, hash_prime - 1)(device);
    for (std::size_t power = 1; power < powers_.size(); ++power)
        powers_[power] = remainder(Wide{powers_[power - 1]} * point);
}

/// The words of a group are multiplied each by its own power, and added up in two sums by turns,
/// so that neither the multiplications nor the additions wait on each other. With the hash before
/// times the highest power, they add up to less than 2^125.
std::uint64_t OggSource::ReadHash::of(std::span<const std::uint8_t> bytes) const {
    constexpr std::size_t group = std::tuple_size_v<decltype(powers_)> - 1;
    std::uint64_t hash = 1;
    for (std::size_t at = 0; at < bytes.size(); at += group * 4) {
        std::array<std::uint32_t, group> words{};
        std::memcpy(words.data(), bytes.data() + at, std::min(sizeof words, bytes.size() - at));
        std::array<Wide, 2> sums{Wide{hash} * powers_[group], 0};
        for (std::size_t word = 0; word < group; ++word)
            sums[word % 2] += Wide{words[word]} * powers_[group - 1 - word];
        hash = remainder(sums[0] + sums[1]);
    }
    return hash;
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

OggSource::OggSource(os::File& file) : pages_(file), position_(-lead_in) {
    ogg_sync_init(&sync_);
}

OggSource::~OggSource() {
    ogg_sync_clear(&sync_);
}

void OggSource::record_reads() {
    reads_ = Reads::recorded;
    record_.clear();
}

void OggSource::repeat_recorded_reads() {
    reads_ = Reads::to_repeat;
}

bool OggSource::reads_as_recorded() {
    reads_ = Reads::repeated;
    const int position = position_;
    std::vector<std::uint8_t> bytes;
    for (const Read& recorded : record_) {
        for (int i = 0; i < recorded.count && !failed_; ++i) {
            const int offset = recorded.offset + i * recorded.size;
            if (offset != position_) seek(offset + lead_in, SEEK_SET);
            bytes.resize(recorded.size);
            read(bytes);
        }
    }
    next_read_ = 0;
    next_of_run_ = 0;
    seek(position + lead_in, SEEK_SET);
    return !failed_;
}

bool OggSource::end_recorded_reads() {
    const bool is_whole = !failed_ && next_read_ == record_.size();
    reads_ = Reads::free;
    record_ = {};
    return is_whole;
}

std::int64_t OggSource::recorded_bytes() const {
    return std::ssize(record_) * std::int64_t{sizeof(Read)};
}

void OggSource::limit_packets(std::map<int, std::int64_t> longest_packets) {
    longest_packets_ = std::move(longest_packets);
    trails_.clear();
}

/// A read ends with the page or the hidden stretch that it is in, so that each page is seen by
/// itself: to be vetted, and because a few tiny ones can keep Tremor busy for seconds.
std::size_t OggSource::read(std::span<std::uint8_t> buffer) {
    if (failed_ || WorkLimit::is_reached()) return fail();
    if (reads_ == Reads::to_repeat && !reads_as_recorded()) return fail();
    if (position_ == stretch_end_) find_next_stretch();
    if (failed_ || pages_.has_failed()) return fail();

    const int left = stretch_end_ - position_;
    const auto bytes = buffer.first(std::min<std::size_t>(left, buffer.size()));
    const bool is_zeros = shown_page_.empty();
    if (is_zeros)
        std::ranges::fill(bytes, 0);
    else
        std::copy_n(shown_page_.end() - left, bytes.size(), bytes.begin());
    const bool is_kept = reads_ != Reads::free;
    // Tremor reads a kilobyte at a time.
    if (is_kept && bytes.size() > UINT16_MAX) return fail();
    const Read read{.hash = is_zeros || !is_kept ? 0 : hash_.of(bytes),
                    .offset = position_,
                    .size = static_cast<std::uint16_t>(bytes.size())};
    position_ += read.size;
    if (!is_expected(read)) return fail();
    return bytes.size();
}

/// Keeps the read where reads are recorded. Where they are repeated, whether it is the next.
bool OggSource::is_expected(const Read& read) {
    const auto is_run_of = [&](const Read& run, int count) {
        return read.hash == 0 && run.hash == 0 && read.size == run.size &&
               read.offset == run.offset + count * run.size;
    };
    if (reads_ == Reads::recorded) {
        if (!record_.empty() && record_.back().count < UINT16_MAX &&
            is_run_of(record_.back(), record_.back().count))
            ++record_.back().count;
        else
            record_.push_back(read);
    }
    if (reads_ != Reads::repeated) return true;

    if (next_read_ == record_.size()) return false;
    const Read& expected = record_[next_read_];
    const bool is_same = next_of_run_ > 0
                             ? is_run_of(expected, next_of_run_)
                             : read.offset == expected.offset && read.size == expected.size &&
                                   read.hash == expected.hash;
    if (++next_of_run_ == expected.count) {
        ++next_read_;
        next_of_run_ = 0;
    }
    return is_same;
}

/// Tremor takes a read of nothing for a failure where errno is set.
std::size_t OggSource::fail() {
    failed_ = true;
    errno = EIO;
    return 0;
}

/// Tremor looks for pages anew after a seek, even to where it is, and so does libogg here: from
/// where it goes on as from the file's start.
void OggSource::seek(std::int64_t offset, int whence) {
    if (whence == SEEK_SET) offset -= lead_in;
    if (whence == SEEK_CUR) offset += position_;
    if (whence == SEEK_END) offset += pages_.end();
    position_ = static_cast<int>(std::clamp<std::int64_t>(offset, -lead_in, pages_.size()));
    stretch_end_ = std::max(position_, 0);
    shown_page_.clear();
    synced_ = fed_ = pages_.resume_at(stretch_end_);
    ogg_sync_reset(&sync_);
    trails_.clear();
}

/// What libogg passes over, reading the file from its start, reads as zero. So does the rest of
/// a page that begins before a seek's place, and a page not to be shown.
void OggSource::find_next_stretch() {
    shown_page_.clear();
    while (synced_ == position_) {
        ogg_page page{};
        const long size = ogg_sync_pageseek(&sync_, &page);
        if (size == 0) {
            if (pages_.feed(sync_, fed_)) continue;
            // What is left of the file never makes a page.
            synced_ = pages_.size();
            break;
        }
        const int at = std::exchange(synced_, synced_ + static_cast<int>(std::abs(size)));
        if (size > 0 && shows(page, at, trails_)) {
            shown_page_at_ = at;
            shown_page_.assign(page.header, page.header + page.header_len);
            shown_page_.insert(shown_page_.end(), page.body, page.body + page.body_len);
            break;
        }
    }
    stretch_end_ = std::max(synced_, position_);
}

/// A page that ends no packet and gives no length is of use only where a later page of its stream
/// is of use.
bool OggSource::shows(const ogg_page& page, int offset, Trails& trails) {
    return holds_packet(page, offset, trails) &&
           (is_of_use(page) || pages_.is_followed(page, offset));
}

/// Whether libogg in Tremor, fed the stream's pages of the file in sequence, would hold no more of
/// a packet than the stream can need once it has this page. What it is fed after a seek or a page
/// hidden is less, since libogg drops the packet that it was putting together. The trails are of
/// pages found in the file's order, up to this one.
bool OggSource::holds_packet(const ogg_page& page, int offset, Trails& trails) {
    const auto limit = longest_packets_.find(ogg_page_serialno(&page));
    if (limit == longest_packets_.end()) return true;

    const long page_number = ogg_page_pageno(&page);
    const auto trail = trails.find(limit->first);
    const std::int64_t open =
        trail == trails.end() ? open_packet_before(page, offset, limit->second)
        : trail->second.page_number + 1 == page_number ? trail->second.open_packet
                                                       : 0;
    const std::int64_t held = open + continuing_bytes(page);
    trails[limit->first] = {page_number, ends_packet(page) ? open_bytes(page) : held};
    return held <= limit->second;
}

/// What the pages of the stream before this one leave open of a packet, as far as it can matter:
/// counted back to the last on which a packet ends, or to a page out of sequence.
std::int64_t OggSource::open_packet_before(const ogg_page& page, int offset, std::int64_t limit) {
    struct Earlier {
        long page_number;
        int open_bytes;
        bool ends_packet;
    };
    const int serial_number = ogg_page_serialno(&page);
    long expected = ogg_page_pageno(&page) - 1;
    std::int64_t open = 0;
    constexpr int piece = 1 << 14;
    for (int until = offset; until > 0 && !pages_.has_failed(); until -= piece) {
        const int from = std::max(until - piece, 0);
        std::vector<Earlier> earlier;
        pages_.scan(from, until, [&](const ogg_page& found, int) {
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

std::optional<ogg_page> OggSource::last_page_read() {
    if (shown_page_.empty()) return {};
    unsigned char* const bytes = shown_page_.data();
    const long header_size = 27 + bytes[26];
    return ogg_page{bytes, header_size, bytes + header_size, std::ssize(shown_page_) - header_size};
}

std::int64_t OggSource::last_page_offset() const {
    return std::int64_t{lead_in} + shown_page_at_;
}

std::uint32_t OggSource::last_page_checksum() {
    const auto page = last_page_read();
    return page ? checksum_of(*page) : 0;
}

std::optional<std::uint32_t> OggSource::checksum_at(std::int64_t offset) {
    const auto header = pages_.read(in_file(offset), checksum_end);
    if (!has_mark(header, "OggS")) return {};
    liba::ByteReader fields(header, checksum_end - 4);
    const std::uint32_t checksum = fields.u32();
    return fields.is_good() ? std::optional(checksum) : std::nullopt;
}

void OggSource::scan(std::int64_t begin, std::int64_t end,
                     const std::function<void(ogg_page&, std::int64_t)>& visit) {
    visit_shown({}, in_file(begin), in_file(end), [&](const ogg_page& page, int offset) {
        // libogg takes a page to put in a stream as one that it may change, and never does.
        visit(const_cast<ogg_page&>(page), std::int64_t{lead_in} + offset);
        return true;
    });
}

/// Each search starts afresh, and so does what it knows of the packets that go on.
void OggSource::visit_shown(std::optional<int> serial_number, int from, int until,
                            const std::function<bool(const ogg_page&, int)>& visit) {
    Trails trails;
    pages_.scan(from, until, [&](const ogg_page& page, int offset) {
        return (serial_number && ogg_page_serialno(&page) != *serial_number) ||
               !shows(page, offset, trails) || visit(page, offset);
    });
}

int OggSource::in_file(std::int64_t offset) const {
    return static_cast<int>(std::clamp<std::int64_t>(offset - lead_in, 0, pages_.size()));
}

std::optional<std::int64_t> OggSource::place_before(int serial_number, std::int64_t granule,
                                                    std::int64_t begin, std::int64_t end) {
    struct Found {
        int offset;
        int end;
        std::int64_t granule;
        bool is_last;
    };
    int from = in_file(begin);
    int until = in_file(end);
    const auto search = [&](int at, int before, auto take) {
        visit_shown(serial_number, at, before, [&](const ogg_page& page, int offset) {
            if (!ends_packet(page) || ogg_page_granulepos(&page) == -1) return true;
            const int page_end = offset + static_cast<int>(page.header_len + page.body_len);
            return take(
                Found{offset, page_end, ogg_page_granulepos(&page), ogg_page_eos(&page) != 0});
        });
    };

    const auto first_from = [&](int at, int before) {
        std::optional<Found> first;
        search(at, before, [&](const Found& found) {
            first = found;
            return false;
        });
        return first;
    };

    // Seeks near the start are common, and so are pages of others between.
    const auto first = first_from(from, until);
    if (!first || first->granule >= granule)
        return first ? std::optional(std::int64_t{lead_in} + first->offset) : std::nullopt;
    Found best = *first;
    constexpr int few_pages = 1 << 16;
    for (from = best.end; until - from > few_pages;) {
        const int middle = from + (until - from) / 2;
        const auto found = first_from(middle, until);
        if (found && found->granule < granule)
            from = (best = *found).end;
        else
            until = middle;
    }
    search(from, until, [&](const Found& found) {
        if (found.granule >= granule || found.granule < best.granule) return false;
        best = found;
        return true;
    });
    // Tremor is to read the next page first: to pass a first page of another stream would leave it
    // with no stream to look at the packets of. It takes a stream's last page for its end, though,
    // and plays nothing of it.
    const auto next = first_from(best.end, in_file(end));
    return std::int64_t{lead_in} + (next && !next->is_last ? next->offset : best.offset);
}

} // namespace audio

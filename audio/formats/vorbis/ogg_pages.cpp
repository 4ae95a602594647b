#include "audio/formats/vorbis/ogg_pages.h"

#include "base/liba/byte_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <string_view>

namespace audio {
namespace {

/// A header with 255 lacing values, and 255 segments of 255 bytes.
constexpr int largest_page = 27 + 255 + 255 * 255;
/// How far apart the places at least that are kept where the file was read to find them.
constexpr int restart_spacing = 1 << 16;
/// A search backwards reads the file in pieces of this many bytes, each from its start on.
constexpr int piece = 1 << 16;

/// The size of a page that begins with the bytes, by its header, if they hold all of that.
std::optional<std::size_t> claimed_size(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t lacing_at = 27;
    if (bytes.size() < lacing_at) return {};
    const std::size_t header = lacing_at + bytes[lacing_at - 1];
    if (bytes.size() < header) return {};
    return std::accumulate(bytes.begin() + lacing_at, bytes.begin() + header, header);
}

/// Whether libogg takes the bytes for a page, checksum and all.
bool is_page(std::span<const std::uint8_t> bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    const bool is_whole = ogg_sync_pageseek(&sync, nullptr) == std::ssize(bytes);
    ogg_sync_clear(&sync);
    return is_whole;
}

} // namespace

std::uint32_t checksum_of(const ogg_page& page) {
    return liba::ByteReader({page.header, checksum_end}, checksum_end - 4).u32();
}

bool ends_packet(const ogg_page& page) {
    return ogg_page_packets(&page) > 0;
}

bool gives_length(const ogg_page& page) {
    return ogg_page_granulepos(&page) > 0;
}

bool is_of_use(const ogg_page& page) {
    return ends_packet(page) || gives_length(page);
}

OggPages::OggPages(os::File& file) : window_(file) {}

bool OggPages::feed(ogg_sync_state& sync, int& fed) {
    constexpr std::size_t most = 1024;
    const auto view = window_.from(fed);
    if (window_.has_failed()) return false;
    const auto bytes = view.first(std::min(view.size(), most));
    if (bytes.empty()) return false;
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    fed += static_cast<int>(bytes.size());
    return true;
}

/// The bytes around an offset, and where they begin in the file.
struct OggPages::Around {
    std::vector<std::uint8_t> bytes;
    int begin = 0;
};

/// The pages that libogg takes, beginning before the offset and ending after it, or on which it
/// would wait for ever since the file ends first. The bytes hold a page's length on either side.
std::vector<std::pair<int, int>> OggPages::pages_over(const Around& around, int offset) const {
    const std::string_view text(reinterpret_cast<const char*>(around.bytes.data()),
                                around.bytes.size());
    const int from = std::max(offset - largest_page, 0) - around.begin;
    std::vector<std::pair<int, int>> over;
    for (auto at = static_cast<std::size_t>(from);
         (at = text.find("OggS", at)) < static_cast<std::size_t>(offset - around.begin); ++at) {
        const int begin = around.begin + static_cast<int>(at);
        const auto rest = std::span(around.bytes).subspan(at);
        const auto claimed = claimed_size(rest);
        if (!claimed || *claimed > rest.size())
            over.emplace_back(begin, INT_MAX);
        else if (begin + static_cast<int>(*claimed) > offset && is_page(rest.first(*claimed)))
            over.emplace_back(begin, begin + static_cast<int>(*claimed));
    }
    return over;
}

/// Where no page is over the offset, libogg would look for one there. Where one is, and none is
/// over that page's start, libogg takes that page, and goes on after it.
int OggPages::resume_at(int offset) {
    if (offset <= 0 || offset >= size()) return std::clamp(offset, 0, size());
    if (restarts_.contains(offset)) return offset;
    if (const auto known = resumes_.find(offset); known != resumes_.end()) return known->second;
    Around around{.begin = std::max(offset - 2 * largest_page, 0)};
    around.bytes = window_.read(around.begin, offset + largest_page - around.begin);
    const auto over = pages_over(around, offset);
    if (over.empty()) {
        restarts_.insert(offset);
        return offset;
    }
    const auto [begin, end] = over.front();
    const bool is_alone = over.size() == 1 && end <= size() && pages_over(around, begin).empty();
    const int resume = is_alone ? end : resume_by_reading(offset);
    if (!has_failed()) {
        restarts_.insert(resume);
        resumes_.emplace(offset, resume);
    }
    return resume;
}

/// Reads on from the last place before the offset from which libogg is known to go on as from the
/// start. It keeps some of the places that it passes, for the next time.
int OggPages::resume_by_reading(int offset) {
    int at = *std::prev(restarts_.upper_bound(offset));
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    for (int fed = at, kept = at; at < offset;) {
        const long step = ogg_sync_pageseek(&sync, nullptr);
        if (step == 0 && !feed(sync, fed)) {
            // libogg waits for the rest of a page for ever.
            at = size();
            break;
        }
        at += static_cast<int>(std::abs(step));
        if (at - kept >= restart_spacing) restarts_.insert(kept = at);
    }
    ogg_sync_clear(&sync);
    return at;
}

bool OggPages::is_followed(const ogg_page& page, int offset) {
    const int serial_number = ogg_page_serialno(&page);
    const auto known = [&]() -> const Settled* {
        const auto next = settled_.upper_bound({serial_number, offset});
        if (next == settled_.begin()) return nullptr;
        const auto& [stream, settled] = *std::prev(next);
        return stream.first == serial_number && offset < settled.until ? &settled : nullptr;
    };
    if (!known()) settle_from(page, offset);
    return known() && known()->is_followed;
}

/// Reads on from the page until its stream is settled, and settles the pages of other streams that
/// it passes, where it can.
void OggPages::settle_from(const ogg_page& page, int offset) {
    const int serial_number = ogg_page_serialno(&page);
    std::map<int, int> unsettled{{serial_number, offset}};
    const int page_end = offset + static_cast<int>(page.header_len + page.body_len);
    scan(page_end, size(), [&](const ogg_page& later, int at) {
        const int stream = ogg_page_serialno(&later);
        if (ogg_page_bos(&later)) {
            std::erase_if(unsettled, [&](const auto& other) {
                if (other.first == stream) return false;
                settled_[other] = {at, false};
                return true;
            });
        }
        if (!is_of_use(later)) {
            unsettled.try_emplace(stream, at);
        } else if (const auto other = unsettled.find(stream); other != unsettled.end()) {
            settled_[*other] = {at, true};
            unsettled.erase(other);
        }
        return unsettled.contains(serial_number);
    });
    if (unsettled.contains(serial_number)) {
        for (const auto& other : unsettled)
            settled_[other] = {size(), false};
    }
}

/// Tremor's own search backwards from the end would read what follows once more for each piece
/// further back, and this reads it once.
int OggPages::end() {
    if (end_) return *end_;
    struct Last {
        int end;
        int serial_number;
    };
    std::optional<Last> last;
    int last_end = 0;
    for (int until = size(); !last && until > 0 && !has_failed(); until -= piece) {
        scan(std::max(until - piece, 0), until, [&](const ogg_page& page, int at) {
            const int page_end = at + static_cast<int>(page.header_len + page.body_len);
            last_end = std::max(last_end, page_end);
            if (gives_length(page)) last = Last{page_end, ogg_page_serialno(&page)};
            return true;
        });
    }
    if (!last) return *(end_ = last_end);

    bool is_followed_by_stream = false;
    scan(last->end, size(), [&](const ogg_page& page, int) {
        is_followed_by_stream =
            ogg_page_bos(&page) && ogg_page_serialno(&page) != last->serial_number;
        return !is_followed_by_stream;
    });
    return *(end_ = is_followed_by_stream ? last_end : last->end);
}

} // namespace audio

#include "audio/formats/vorbis/ogg_pages.h"

#include <algorithm>
#include <cstring>

namespace audio {
namespace {

/// How far apart the places are that a search may begin from, at the least. A search from the
/// nearest reads about that much and a page more.
constexpr int restart_spacing = 1 << 14;

} // namespace

bool ends_packet(const ogg_page& page) {
    return ogg_page_packets(&page) > 0;
}

bool gives_length(const ogg_page& page) {
    return ogg_page_granulepos(&page) > 0;
}

bool is_of_use(const ogg_page& page) {
    return ends_packet(page) || gives_length(page);
}

OggPages::OggPages(os::File& file) : window_(file) {
    ogg_sync_init(&mapping_);
}

OggPages::~OggPages() {
    ogg_sync_clear(&mapping_);
}

bool OggPages::feed(ogg_sync_state& sync, int& fed) {
    constexpr std::size_t piece = 1024;
    const auto view = window_.from(fed);
    if (window_.has_failed()) return false;
    const auto bytes = view.first(std::min(view.size(), piece));
    if (bytes.empty()) return false;
    std::memcpy(ogg_sync_buffer(&sync, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, std::ssize(bytes));
    fed += static_cast<int>(bytes.size());
    return true;
}

int OggPages::restart_before(int offset) {
    map_to(offset);
    return *std::prev(std::ranges::upper_bound(restarts_, offset));
}

bool OggPages::is_followed(const ogg_page& page, int offset) {
    const int serial_number = ogg_page_serialno(&page);
    const auto is_settled = [&] {
        const auto unsettled = unsettled_.find(serial_number);
        return unsettled == unsettled_.end() || unsettled->second > offset;
    };
    while (!is_mapped_ && (mapped_ <= offset || !is_settled()))
        map_to(mapped_);
    const auto found = unfollowed_.upper_bound({serial_number, offset});
    if (found == unfollowed_.begin()) return true;
    const auto& [stretch, end] = *std::prev(found);
    return stretch.first != serial_number || offset >= end;
}

int OggPages::end() {
    while (map_to(size())) {
    }
    if (!last_of_length_ || last_of_length_->is_followed_by_stream) return last_page_end_;
    return last_of_length_->end;
}

/// Reads on from the start until libogg has got past the offset. False once it is at the end.
bool OggPages::map_to(int offset) {
    while (!is_mapped_ && mapped_ <= offset) {
        ogg_page page;
        const long step = ogg_sync_pageseek(&mapping_, &page);
        if (step == 0) {
            if (feed(mapping_, mapping_fed_)) continue;
            is_mapped_ = true;
            settle_all_but(std::nullopt, size());
            break;
        }
        if (step > 0) take(page, mapped_);
        mapped_ += static_cast<int>(std::abs(step));
        if (mapped_ - restarts_.back() >= restart_spacing) restarts_.push_back(mapped_);
    }
    return !is_mapped_;
}

void OggPages::take(const ogg_page& page, int offset) {
    const int serial_number = ogg_page_serialno(&page);
    const int page_end = offset + static_cast<int>(page.header_len + page.body_len);
    if (ogg_page_bos(&page)) {
        settle_all_but(serial_number, offset);
        if (last_of_length_ && last_of_length_->serial_number != serial_number)
            last_of_length_->is_followed_by_stream = true;
    }
    if (is_of_use(page))
        unsettled_.erase(serial_number);
    else
        unsettled_.try_emplace(serial_number, offset);
    if (gives_length(page)) last_of_length_ = Last{page_end, serial_number};
    last_page_end_ = page_end;
}

/// No later page follows the unsettled pages of the other streams, up to `until`.
void OggPages::settle_all_but(std::optional<int> serial_number, int until) {
    std::erase_if(unsettled_, [&](const auto& unsettled) {
        const auto [other, first] = unsettled;
        if (other == serial_number) return false;
        unfollowed_[{other, first}] = until;
        return true;
    });
}

} // namespace audio

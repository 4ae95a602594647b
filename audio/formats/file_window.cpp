/*
 * Serves views out of one 10000-byte buffer, refilled from the wanted offset on when too little is
 * left in it. read() fills a vector of its own and leaves that buffer alone, but both set the same
 * failure flag, which is never cleared.
 */
#include "audio/formats/file_window.h"

#include "audio/pipeline/work_limit.h"

#include <algorithm>

namespace audio {

std::span<const std::uint8_t> FileWindow::from(int offset) {
    if (offset < 0 || offset >= size_) return {};
    const int left = size_ - offset;
    // With 10000 bytes held from offset 0, a view at 7000 still has 3000 and needs no reading;
    // 7001 refills, unless the file ends at 10000.
    if (offset < start_ || fill_ - (offset - start_) < std::min(lookahead, left)) {
        const auto room = std::span(bytes_).first(std::min<std::size_t>(bytes_.size(), left));
        start_ = offset;
        fill_ = !WorkLimit::is_reached() && file_.seek(offset) ? file_.read(room) : 0;
        failed_ |= fill_ < std::ssize(room);
    }
    return std::span(bytes_).first(fill_).subspan(offset - start_);
}

std::vector<std::uint8_t> FileWindow::read(int offset, int count) {
    std::vector<std::uint8_t> bytes(std::clamp(std::min(count, size_ - offset), 0, size_));
    const int fill = !WorkLimit::is_reached() && file_.seek(offset) ? file_.read(bytes) : 0;
    failed_ |= fill < std::ssize(bytes);
    bytes.resize(fill);
    return bytes;
}

bool has_mark(std::span<const std::uint8_t> bytes, std::string_view mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

} // namespace audio

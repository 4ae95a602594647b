#include "platform/graphics/surface.h"

#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

/// Has the system provide new memory in one go, which is far cheaper than page by page as it is
/// touched. Where that fails, the pages simply come later.
void populate(void* start, std::size_t size) {
    constexpr std::size_t worthwhile = 128 << 10;
    if (size >= worthwhile && std::align(getpagesize(), 1, start, size))
        madvise(start, size, MADV_POPULATE_WRITE);
}

} // namespace

Surface::Surface(SIZE size, Pixel fill) : size_{std::max(size.cx, 0), std::max(size.cy, 0)} {
    pixels_.reserve(offset(size_.cy));
    populate(pixels_.data(), offset(size_.cy) * sizeof(Pixel));
    pixels_.assign(offset(size_.cy), fill);
}

} // namespace platform

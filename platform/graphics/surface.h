#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"

#include <span>
#include <vector>

namespace platform {

/// A rectangle of pixels, top row first, with no gap between the rows.
class Surface {
public:
    Surface() = default;
    /// A negative width or height counts as 0.
    explicit Surface(SIZE size, Pixel fill = 0);

    int width() const { return size_.cx; }
    int height() const { return size_.cy; }
    SIZE size() const { return size_; }
    RECT bounds() const { return {0, 0, size_.cx, size_.cy}; }

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// The caller keeps rows and points inside the bounds.
    std::span<Pixel> row(int y) { return pixels().subspan(offset(y), size_.cx); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(offset(y), size_.cx); }
    Pixel& at(int x, int y) { return row(y)[x]; }
    Pixel at(int x, int y) const { return row(y)[x]; }

    friend bool operator==(const Surface&, const Surface&) = default;

private:
    std::size_t offset(int y) const { return static_cast<std::size_t>(y) * size_.cx; }

    SIZE size_;
    std::vector<Pixel> pixels_;
};

} // namespace platform

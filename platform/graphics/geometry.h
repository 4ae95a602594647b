#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {

/// The nearest int, for sums and products of coordinates that came from a file.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

struct POINT {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(SIZE, SIZE) = default;
};

/// The right and bottom edges lie outside the rectangle.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return saturate(std::int64_t{right} - left); }
    constexpr int height() const { return saturate(std::int64_t{bottom} - top); }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

constexpr POINT top_left(const RECT& rect) {
    return {rect.left, rect.top};
}

constexpr POINT centre(const RECT& rect) {
    return {rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}

constexpr RECT offset(const RECT& rect, POINT by) {
    const auto sum = [](std::int64_t a, int b) { return saturate(a + b); };
    return {sum(rect.left, by.x), sum(rect.top, by.y), sum(rect.right, by.x),
            sum(rect.bottom, by.y)};
}

/// Negative margins make it grow.
constexpr RECT inset(const RECT& rect, int x, int y) {
    return {rect.left + x, rect.top + y, rect.right - x, rect.bottom - y};
}

/// What two rectangles have in common, which may be empty.
constexpr RECT intersection(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The smallest rectangle around both; an empty one does not count.
constexpr RECT bounding(const RECT& a, const RECT& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace platform

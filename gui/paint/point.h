#pragma once

#include "platform/graphics/geometry.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tessel {

using platform::saturate;

/// A position in the form's window, or a size. Skins can hold any numbers, so the operators
/// stop at the ends of int's range and never overflow.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;

    friend constexpr Point operator+(Point a, Point b) {
        return {saturate(std::int64_t{a.x} + b.x), saturate(std::int64_t{a.y} + b.y)};
    }
    friend constexpr Point operator-(Point a, Point b) {
        return {saturate(std::int64_t{a.x} - b.x), saturate(std::int64_t{a.y} - b.y)};
    }
    friend constexpr Point operator*(Point a, int factor) {
        return {saturate(std::int64_t{a.x} * factor), saturate(std::int64_t{a.y} * factor)};
    }

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

/// Both truncate toward zero.
[[nodiscard]] Point scale_point(Point point, double factor);
[[nodiscard]] Point divide_point(Point point, double factor);

constexpr Point max_point(Point a, Point b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Point min_point(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

constexpr platform::RECT to_rect(Point position, Point size) {
    const Point end = position + size;
    return {position.x, position.y, end.x, end.y};
}

/// Appends the two numbers with a space between them.
void write_point(std::string& text, Point point);

} // namespace tessel

namespace liba {

class TextOStream;

/// As write_point does.
TextOStream& operator<<(TextOStream& stream, tessel::Point point);

} // namespace liba

#pragma once

#include "gui/paint/point.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessel {

/// Coordinates are cut to this where they come out of a skin or a layout. No screen comes near
/// it, and sums of a few of them cannot overflow.
constexpr int max_coordinate = 16000;

constexpr int limit_coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -max_coordinate, max_coordinate));
}

constexpr Point limit_point(Point point) {
    return {limit_coordinate(point.x), limit_coordinate(point.y)};
}

enum class Axis { x, y };

constexpr int along(Axis axis, Point point) {
    return axis == Axis::x ? point.x : point.y;
}

/// The point with its coordinate on one axis replaced.
constexpr Point with(Point point, Axis axis, int value) {
    return axis == Axis::x ? Point{value, point.y} : Point{point.x, value};
}

/// What a rectangle covers of one axis.
struct Span {
    int start = 0;
    int length = 0;

    constexpr int end() const { return start + length; }
    friend constexpr bool operator==(Span, Span) = default;
};

struct Bounds {
    Point position;
    Point size;

    static constexpr Bounds of(Span x, Span y) {
        return {{x.start, y.start}, {x.length, y.length}};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

    constexpr Span on(Axis axis) const { return {along(axis, position), along(axis, size)}; }

    /// The rectangle with its span on one axis replaced.
    constexpr Bounds with(Axis axis, Span span) const {
        return axis == Axis::x ? of(span, on(Axis::y)) : of(on(Axis::x), span);
    }

    constexpr bool contains(Point point) const { return overlaps({point, {1, 1}}); }

    constexpr bool overlaps(const Bounds& other) const {
        const auto meet = [](Span a, Span b) { return a.start < b.end() && b.start < a.end(); };
        return meet(on(Axis::x), other.on(Axis::x)) && meet(on(Axis::y), other.on(Axis::y));
    }
};

/// Margins inside a rectangle.
struct Insets {
    Point min; ///< From the left and top edges.
    Point max; ///< From the right and bottom edges.

    constexpr Point total() const { return min + max; }
    constexpr Bounds inside(const Bounds& outer) const {
        return {outer.position + min, outer.size - total()};
    }
};

/// How a control follows its container when that is not the size the skin was drawn for.
enum class AnchorType {
    min_side,  ///< Keeps its distance to the left or top edge.
    both_side, ///< Keeps both distances, and so stretches.
    max_side,  ///< Keeps its distance to the right or bottom edge.
    ratio,     ///< Position and length scale with the container.
    center,    ///< Its middle scales with the container; its length stays.
};

std::optional<AnchorType> parse_anchor(std::u16string_view name);

/// Where a control goes in `area`, when the skin has it at `declared` in a container that is
/// `skin_length` long.
Span anchor_on_axis(AnchorType anchor, Span area, int skin_length, Span declared);

/// Where a form opens. Skins give these as numbers; any other number keeps the window's position
/// and only lets it grow.
enum class Placement { as_declared, centre, centre_on_owner, fill, start, end, frozen };

/// What the placement of a window on one axis depends on.
struct PlacementFacts {
    Span declared; ///< The skin's position, and the length that the controls need.
    Span current;
    Span work_area;
    Span owner;
};

Span place_on_axis(Placement placement, const PlacementFacts& facts);

} // namespace tessel

/*
 * Scales points by fractional factors without leaving int's range, and writes them as text.
 */
#include "gui/paint/point.h"

#include "base/liba/text_stream.h"

#include <climits>
#include <cmath>

namespace tessel {
namespace {

int truncate(double value) {
    // Clamped before the cast, since converting a double beyond int's range is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace

Point scale_point(Point point, double factor) {
    return {truncate(point.x * factor), truncate(point.y * factor)};
}

Point divide_point(Point point, double factor) {
    // A factor of 0 makes this infinity: 5 becomes INT_MAX, and 0 becomes NaN and then 0.
    return scale_point(point, 1 / factor);
}

void write_point(std::string& text, Point point) {
    text += std::to_string(point.x) + ' ' + std::to_string(point.y);
}

} // namespace tessel

liba::TextOStream& liba::operator<<(TextOStream& stream, tessel::Point point) {
    std::string text;
    write_point(text, point);
    return stream << text;
}

#pragma once

#include "gui/paint/alignment.h"
#include "gui/paint/color.h"
#include "gui/paint/point.h"
#include "platform/graphics/handles.h"

#include <memory>
#include <string_view>

namespace tessel {

class Canvas;
class FontRep;

/// A cheap value: all fonts of the same description and scale share one system font.
/// Until it gets a description it is empty, measures (0, 0) and draws nothing.
class Font {
public:
    Font() = default;
    explicit Font(int scale) : scale_(scale) {}

    /// Height in points, bold, italic, underline and face, as in "14 1 0 0 Tahoma". When that
    /// gives no system font, text comes in whatever font the device context has.
    void set_description(std::u16string_view description);

    platform::HFONT get_handle() const;

    Point measure(std::u16string_view text) const;

    /// Draws one line, cut off at the edges of the box.
    void draw(Canvas& canvas, Color color, std::u16string_view text, Point position, Point size,
              HAlignment horizontal, VAlignment vertical) const;

    /// Like draw, but a text that is not narrower than the box is shortened and ends in "…".
    void draw_ellipsis(Canvas& canvas, Color color, std::u16string_view text, Point position,
                       Point size, HAlignment horizontal, VAlignment vertical) const;

    friend bool operator==(const Font&, const Font&) = default;

private:
    std::shared_ptr<const FontRep> rep_;
    int scale_ = 1;
};

} // namespace tessel

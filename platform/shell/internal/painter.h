#pragma once

#include "platform/graphics/surface.h"
#include "platform/shell/internal/theme.h"

#include <initializer_list>

namespace platform {

/// Draws the shell's smooth shapes and its text on a part of the screen.
class Painter {
public:
    struct Offset {
        float x;
        float y;
    };

    Painter(Surface& screen, const RECT& clip, const Theme& theme);

    const Theme& theme() const { return theme_; }
    Painter clipped_to(const RECT& area) const;
    bool reaches(const RECT& area) const { return !intersection(area, clip_).empty(); }

    /// The opacity is in 256ths.
    void fill(const RECT& area, Pixel color, int opacity = 256) const;
    void fill_rounded(const RECT& area, int radius, Pixel color, int opacity = 256) const;
    /// A small sign, such as a tick, through points that Theme::scaled() has yet to scale.
    void stroke(POINT origin, std::initializer_list<Offset> points, Pixel color) const;

    /// One line, centred between top and bottom and shortened to fit.
    void line_of_text(std::u16string_view text, const RECT& area, TextStyle style, Pixel color,
                      unsigned alignment) const;
    void wrapped_text(std::u16string_view text, const RECT& area, Pixel color) const;

private:
    void shade(const RECT& area, Pixel color, auto coverage_at) const;
    void draw_text(std::u16string_view text, RECT area, TextStyle style, Pixel color,
                   unsigned format) const;

    Surface& screen_;
    RECT clip_;
    const Theme& theme_;
};

} // namespace platform

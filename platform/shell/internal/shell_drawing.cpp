/*
 * Paints a description of the shell's surface, from the bars at the bottom of the pile up to the
 * ring around a held point. Each part is drawn from rectangles already laid out in the view, and
 * nothing is remembered between calls. changed_area compares two such views to find what must be
 * painted again, so its margins have to match how far the drawing functions reach outside those
 * rectangles.
 */
#include "platform/shell/internal/shell_drawing.h"

#include "platform/graphics/text.h"
#include "platform/shell/internal/menu_layout.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr Pixel black = 0;
constexpr int shadow_width = 4;
constexpr int hold_ring_radius = 14;
constexpr int hold_dot_radius = 2;

RECT square_around(POINT point, int radius) {
    return offset({-radius, -radius, radius, radius}, point);
}

/// The raised sheet under a menu or a message.
void draw_card(const RECT& area, const Painter& painter) {
    const Theme& theme = painter.theme();
    const int radius = theme.scaled(7);
    // The layers overlap, which makes the shadow fade outwards. The outermost ring is darkened
    // once, by 22/256 or about 9%, and the one next to the card four times, by about 30% in all.
    for (int step = 1; step <= shadow_width; ++step) {
        const int spread = theme.scaled(step);
        painter.fill_rounded(inset(area, -spread, -spread), radius + spread, black, 22);
    }
    const int edge = theme.scaled(1);
    // The border is what remains visible of this larger shape. The inner radius is smaller by the
    // edge, which keeps the border equally wide around the corners.
    painter.fill_rounded(area, radius, palette::line);
    painter.fill_rounded(inset(area, edge, edge), radius - edge, palette::raised);
}

void draw_ok_button(const RECT& area, TextStyle style, const Painter& painter) {
    painter.fill_rounded(area, painter.theme().scaled(5), palette::accent);
    painter.line_of_text(u"OK", area, style, palette::ground, DT_CENTER);
}

void draw(const TitleBarView& bar, const Painter& painter) {
    painter.fill(bar.area, palette::raised);
    RECT title = inset(bar.area, painter.theme().scaled(8), 0);
    if (bar.ok_button) {
        // The title ends where the button begins, so a long one is shortened instead of running
        // under it.
        title.right = bar.ok_button->left;
        // A bar 24 high leaves 4 on each side of the button.
        const int margin = bar.area.height() / 6;
        draw_ok_button(inset(*bar.ok_button, margin, margin), TextStyle::bar_heading, painter);
    }
    painter.line_of_text(bar.title, title, TextStyle::bar_heading, palette::text, DT_LEFT);
}

void draw(const MenuBarView& bar, const Painter& painter) {
    const Theme& theme = painter.theme();
    painter.fill(bar.area, palette::raised);
    for (const BarButtonView& button : bar.buttons) {
        if (button.separator) {
            const int x = centre(button.area).x;
            const RECT line{x, button.area.top, x + theme.scaled(1), button.area.bottom};
            painter.fill(inset(line, 0, bar.area.height() / 4), palette::line);
            continue;
        }
        if (button.highlighted && !button.caption.empty())
            painter.fill_rounded(inset(button.area, theme.scaled(2), theme.scaled(2)),
                                 theme.scaled(5), palette::line);

        unsigned alignment = DT_CENTER;
        // The first button is recognised by its address, so the loop must go over the buttons by
        // reference; a copy would never match.
        if (bar.soft_keys) alignment = &button == &bar.buttons.front() ? DT_LEFT : DT_RIGHT;
        painter.line_of_text(button.caption, inset(button.area, theme.scaled(8), 0), TextStyle::bar,
                             button.enabled ? palette::text : palette::disabled, alignment);
    }
}

/// The desktop's keyboard does the typing, so the panel only hints at keys.
void draw_input_panel(const RECT& area, const Painter& painter) {
    constexpr int columns = 10;
    constexpr int rows = 4;
    const int gap = painter.theme().scaled(2);
    const RECT keys = inset(area, gap, gap);
    const auto corner = [&](int column, int row) {
        // Multiplying before dividing spreads the remainder over the keys. A width of 236 puts the
        // corners at 0, 23, 47 and 70, and neighbouring keys share a corner, so no error builds
        // up.
        return POINT{keys.left + keys.width() * column / columns,
                     keys.top + keys.height() * row / rows};
    };
    painter.fill(area, palette::raised);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const POINT from = corner(column, row);
            const POINT to = corner(column + 1, row + 1);
            // The gap is taken off each side, so keys stand two gaps apart. The outer ones are
            // also two gaps from the panel's edge, one of them from the inset above.
            painter.fill_rounded(inset({from.x, from.y, to.x, to.y}, gap, gap), gap, palette::line);
        }
    }
}

void draw(const MenuRowView& row, const Painter& painter) {
    const Theme& theme = painter.theme();
    // Returns early, as a separator has no caption, signs or highlight to draw.
    if (row.separator) {
        const int y = centre(row.area).y;
        const RECT line{row.area.left, y, row.area.right, y + theme.scaled(1)};
        return painter.fill(inset(line, theme.scaled(6), 0), palette::line);
    }

    Pixel color = row.enabled ? palette::text : palette::disabled;
    Pixel sign = row.enabled ? palette::accent : palette::disabled;
    Pixel hint = row.enabled ? palette::quiet : palette::disabled;
    if (row.highlighted) {
        painter.fill_rounded(row.area, theme.scaled(4), palette::accent);
        // All three change together, because the accent colour of a sign would vanish on the
        // accent fill.
        color = sign = hint = palette::ground;
    }

    const int gutter = theme.scaled(menu_gutter);
    const int middle = centre(row.area).y;
    // The signs are centred in the gutters that needed_width set aside at both ends of the row, so
    // they do not run into the text.
    if (row.checked)
        painter.stroke({row.area.left + gutter / 2, middle}, {{-4, 0}, {-1, 3}, {4, -3}}, sign);
    if (row.has_sub_menu)
        painter.stroke({row.area.right - gutter / 2, middle}, {{-2, -4}, {2, 0}, {-2, 4}}, hint);

    RECT text = inset(row.area, gutter, 0);
    if (!row.shortcut.empty()) {
        painter.line_of_text(row.shortcut, text, TextStyle::body, hint, DT_RIGHT);
        // The caption gets only what the shortcut leaves, and is shortened before it can run into
        // it.
        text.right -= theme.measure_line(row.shortcut, TextStyle::body).cx;
    }
    painter.line_of_text(row.caption, text, TextStyle::body, color, DT_LEFT);
}

void draw(const PopupView& popup, const Painter& painter) {
    draw_card(popup.area, painter);
    // Rows scrolled partly or wholly out of view still have their rectangles, and without this
    // clip they would be painted over the rim and beyond the card.
    const Painter rows_painter = painter.clipped_to(popup.rows_area);
    for (const MenuRowView& row : popup.rows)
        draw(row, rows_painter);

    const int x = centre(popup.area).x;
    // An arrow appears only on a side where rows are hidden, halfway into the rim. Reading the
    // first and last row needs a popup that is not empty.
    if (popup.rows.front().area.top < popup.rows_area.top)
        painter.stroke({x, (popup.area.top + popup.rows_area.top) / 2}, {{-4, 2}, {0, -2}, {4, 2}},
                       palette::quiet);
    if (popup.rows.back().area.bottom > popup.rows_area.bottom)
        painter.stroke({x, (popup.area.bottom + popup.rows_area.bottom) / 2},
                       {{-4, -2}, {0, 2}, {4, -2}}, palette::quiet);
}

void draw_scroll_thumb(const MessageBoxView& box, const Painter& painter) {
    const RECT& track = box.text_area;
    // Maps a height in the whole text to one on the track. With a track from 0 to 200 and a text
    // of 400 that starts at -100, the thumb runs from 50 to 150. The product is taken in 64 bits
    // so that a very long text does not overflow it.
    const auto on_track = [&](int y) {
        const std::int64_t share = std::int64_t{y - box.whole_text.top} * track.height();
        return track.top + static_cast<int>(share / box.whole_text.height());
    };
    const int width = painter.theme().scaled(3);
    const int left = track.right + width;
    painter.fill_rounded({left, on_track(track.top), left + width, on_track(track.bottom)}, width,
                         palette::disabled);
}

void draw(const MessageBoxView& box, const Painter& painter) {
    const SIZE screen = painter.theme().screen();
    // Dims all that has been drawn so far by 140/256, or about 55%, so this has to come before the
    // card.
    painter.fill({0, 0, screen.cx, screen.cy}, black, 140);
    draw_card(box.area, painter);
    painter.line_of_text(box.caption, box.caption_area, TextStyle::heading, palette::text, DT_LEFT);
    // The text is laid out in its full rectangle, which scrolling shifts, and the clip shows just
    // the part inside the text area.
    painter.clipped_to(box.text_area).wrapped_text(box.text, box.whole_text, palette::text);
    if (box.whole_text != box.text_area) draw_scroll_thumb(box, painter);
    draw_ok_button(box.ok_button, TextStyle::heading, painter);
}

void draw_hold_ring(POINT point, const Painter& painter) {
    constexpr int dots = 8;
    const int radius = painter.theme().scaled(hold_ring_radius);
    const int dot = painter.theme().scaled(hold_dot_radius);
    for (int index = 0; index < dots; ++index) {
        const double angle = 2 * std::numbers::pi * index / dots;
        // Rounded to the nearest pixel, because a plain cast cuts towards zero and would pull dots
        // in towards the centre.
        const POINT place{point.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                          point.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
        painter.fill_rounded(square_around(place, dot), dot, palette::accent);
    }
}

} // namespace

// Later parts cover earlier ones. The message box must follow the bars and menus, as it dims what
// is already there, and the ring comes last so that it stays bright.
void draw_shell(const ShellView& view, const Painter& painter) {
    draw(view.title_bar, painter);
    draw(view.menu_bar, painter);
    if (view.input_panel) draw_input_panel(*view.input_panel, painter);
    for (const PopupView& popup : view.popups)
        draw(popup, painter);
    if (view.message_box) draw(*view.message_box, painter);
    if (view.held_point) draw_hold_ring(*view.held_point, painter);
}

RECT changed_area(const ShellView& before, const ShellView& after, const Theme& theme) {
    // A message box dims the whole screen, so its coming, going or changing touches every pixel. A
    // change of the input panel is treated just as broadly.
    if (before.message_box != after.message_box || before.input_panel != after.input_panel)
        return {0, 0, theme.screen().cx, theme.screen().cy};

    // Shadows and the ring's dots lie outside the rectangles in the view. Without these margins
    // their remains would stay on the screen when a menu closes or the ring moves.
    const int shadow = theme.scaled(shadow_width);
    const int ring = theme.scaled(hold_ring_radius) + theme.scaled(hold_dot_radius);
    RECT area;
    // Both views count: the old one for what must be wiped away, the new one for what must appear.
    // A menu that moves thus gives an area around both of its places.
    for (const ShellView* view : {&before, &after}) {
        if (before.title_bar != after.title_bar) area = bounding(area, view->title_bar.area);
        if (before.menu_bar != after.menu_bar) area = bounding(area, view->menu_bar.area);
        if (before.popups != after.popups)
            for (const PopupView& popup : view->popups)
                area = bounding(area, inset(popup.area, -shadow, -shadow));
        // The point may be set in just one of the views, when a hold begins or ends.
        if (before.held_point != after.held_point && view->held_point)
            area = bounding(area, square_around(*view->held_point, ring));
    }
    return area;
}

} // namespace platform

/*
 * Draws the visible part of the grid and turns pointer positions into cells for the selection
 * strategy and the grid's events. Nothing about the layout is kept here: column spans, row height
 * and scroll position are asked of the grid each time. What is kept is the state of a press, from
 * button down to button up: the region where it began, and the row it holds while the list scrolls
 * beneath it.
 */
#include "gui/controls/grid.h"

#include "base/os/fatal_error.h"
#include "gui/paint/canvas.h"

#include <algorithm>
#include <utility>

namespace tessel {

namespace {

/// Unlike std::clamp, this allows for a view so small that `high` is below `low`.
int confine(std::int64_t value, int low, int high) {
    // The lower limit is applied last and so wins: confine(5, 0, -1) gives 0.
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(value, high), low));
}

GridHeaderEvent header_event(const GridCellEvent& cell) {
    return {cell.column, cell.offset, cell.point, cell.double_click};
}

} // namespace

ControlGrid::Painter::Painter(ControlGrid& grid)
    : Control(*grid.get_container(), u"", ControlMode::no_skin), grid_(grid) {}

void ControlGrid::Painter::paint(Canvas& canvas, const Bounds&) {
    // The first and last columns and the last row can reach beyond the view, so drawing is cut at
    // its edges.
    const ClipScope clip(canvas, get_position(), get_size());
    const int columns = grid_.get_column_count();
    // Checked before any drawing, because column_span() would otherwise read past the stored
    // offsets.
    if (columns != grid_.laid_out_columns()) {
        os::fatal_error(u"ControlGrid::Painter::paint",
                        u"Number of items in grid " + grid_.get_id() +
                            u" had changed, but no refresh was called");
    }

    const int header_height = grid_.get_header_height();
    for (int column = 0; column < columns; ++column) {
        const Bounds cell = Bounds::of(grid_.column_span(column), {0, header_height});
        grid_.draw_header_cell(column, canvas, get_position() + cell.position, cell.size);
    }

    const int rows = grid_.get_row_count();
    const int height = grid_.row_height();
    int top = header_height;
    // Stops at the first row that starts below the view. With a height of 100, a header of 20 and
    // rows of 30, the tops are 20, 50 and 80, so three rows are drawn and the last is cut.
    for (int row = grid_.first_visible_row(); row < rows && top < get_size().y; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Bounds cell = Bounds::of(grid_.column_span(column), {top, height});
            grid_.draw_cell(column, row, canvas, get_position() + cell.position, cell.size,
                            grid_.is_selected(column, row), grid_.is_highlighted(column, row));
        }
        top += height;
    }
}

// Looks at y alone: a pointer beside the view keeps its region, and the empty space under the last
// row counts as rows.
ControlGrid::Painter::Region ControlGrid::Painter::region_at(Point point) const {
    const int y = point.y - get_position().y;
    if (y < 0) return Region::none;
    if (y < grid_.get_header_height()) return Region::header;
    return y < get_size().y ? Region::rows : Region::none;
}

// With a header of 20, rows of 30, a view 110 high and row 4 on top, y = 75 is 55 below the
// header: one row down, so row 5 at offset 25. A point above or below the view is taken to the
// nearest row in it. Under the last row, the result is the row count itself, which names no
// existing row, so receivers have to check.
GridCellEvent ControlGrid::Painter::cell_at(Point point, bool double_click) const {
    GridCellEvent cell{.point = point, .double_click = double_click};
    const Point in_view = point - get_position();

    for (int column = 0; in_view.x >= 0 && column < grid_.laid_out_columns(); ++column) {
        const Span span = grid_.column_span(column);
        if (in_view.x < span.start || in_view.x >= span.end()) continue;
        cell.column = column;
        cell.offset.x = in_view.x - span.start;
    }

    const int header_height = grid_.get_header_height();
    const int height = grid_.row_height();
    const int y = in_view.y - header_height;
    const int rows_down = confine(y, 0, get_size().y - header_height - 1) / height;
    const int rows = grid_.get_row_count();
    cell.row = std::min(grid_.first_visible_row() + rows_down, rows);
    if (cell.row < rows) cell.offset.y = y - rows_down * height;
    return cell;
}

/// Selecting a row that is partly in sight scrolls the list under the pointer. The press stays on
/// its row all the same, until the pointer itself moves to another or out of the list.
GridCellEvent ControlGrid::Painter::follow_press(Point point, bool double_click) {
    GridCellEvent cell = cell_at(point, double_click);
    const int line = (point.y - get_position().y - grid_.get_header_height()) / grid_.row_height();
    if (pressed_in_ != Region::rows || region_at(point) != Region::rows)
        held_row_.reset();
    else if (held_row_ && held_row_->line == line)
        cell.row = held_row_->row;
    else
        held_row_ = {cell.row, line};
    return cell;
}

Bounds ControlGrid::Painter::cell_bounds(GridCell cell) const {
    const Point view = get_size();
    Span x{cell.column < 0 ? 0 : view.x, 0};
    if (cell.column >= 0 && cell.column < grid_.laid_out_columns()) {
        x = grid_.column_span(cell.column);
    }
    x.start = confine(x.start, 0, view.x);
    x.length = std::min(x.length, view.x - x.start);

    const int header_height = grid_.get_header_height();
    const int height = grid_.row_height();
    // In 64 bits, because a row far out of sight times its height can exceed an int before
    // confine() brings it into range.
    const std::int64_t rows_down = std::int64_t{cell.row} - grid_.first_visible_row();
    const int top =
        confine(header_height + rows_down * height, header_height, view.y - header_height);
    return {get_position() + Point{x.start, top}, {x.length, height}};
}

bool ControlGrid::Painter::is_in_lead_zone(const GridCellEvent& cell) const {
    // The offset counts from the column's own edge, so the zone scrolls with the column. A width
    // of 0 matches nothing. The row passed on may equal the row count.
    return cell.column == 0 && cell.offset.x < grid_.get_lead_zone_width(cell.row);
}

void ControlGrid::Painter::on_mouse_move(Point point) {
    const GridCellEvent cell = follow_press(point, false);
    if (region_at(point) == Region::rows) {
        grid_.set_highlight(cell.column, cell.row);
    } else {
        grid_.set_highlight(-1, -1);
    }
    // A drag goes on outside the rows too; cell_at() then supplies a row at the edge of the view.
    if (pressed_in_ == Region::rows) grid_.on_drag(cell, *this);
}

void ControlGrid::Painter::on_left_down(Point point, bool double_click) {
    const GridCellEvent cell = cell_at(point, double_click);
    if (is_in_lead_zone(cell)) {
        grid_.on_lead_zone_press(cell);
        return;
    }
    pressed_in_ = region_at(point);
    held_row_.reset();
    // follow_press() reads pressed_in_, so that is set first. It also records the row before the
    // strategy hears of the press and perhaps scrolls the list.
    if (pressed_in_ == Region::rows) grid_.on_left_press(follow_press(point, double_click), *this);
}

void ControlGrid::Painter::on_left_up(Point point, bool double_click) {
    // Must run before pressed_in_ is cleared; otherwise the held row would be dropped and the
    // release could land on another row.
    const GridCellEvent cell = follow_press(point, double_click);
    const Region pressed_in = std::exchange(pressed_in_, Region::none);
    // The strategy hears of the release wherever it happens, so it can end what the press began. A
    // click also needs the release to be in the region of the press.
    if (pressed_in == Region::rows) grid_.on_left_release(cell, *this);
    if (pressed_in != region_at(point)) return;
    if (pressed_in == Region::header) grid_.raise_header_click(header_event(cell));
    if (pressed_in == Region::rows) grid_.raise_item_click(cell);
}

void ControlGrid::Painter::on_right_down(Point point, bool double_click) {
    const GridCellEvent cell = cell_at(point, double_click);
    if (is_in_lead_zone(cell) || region_at(point) != Region::rows) return;
    right_pressed_ = true;
    grid_.on_right_press(cell, *this);
}

void ControlGrid::Painter::on_right_up(Point point, bool double_click) {
    if (!std::exchange(right_pressed_, false)) return;
    // Taken before the strategy handles the release, since a scroll from there would put another
    // row under the same point.
    const GridCellEvent cell = cell_at(point, double_click);
    const Region region = region_at(point);
    grid_.on_right_release(cell, *this);
    if (region == Region::header) grid_.raise_header_context_menu(header_event(cell));
    if (region == Region::rows) grid_.raise_item_context_menu(cell);
}

} // namespace tessel

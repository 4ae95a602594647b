/*
 * Holds the highlighted cell and the single selected row of a grid, and moves the selection by
 * keys and when rows come or go. Changes of selection pass through select_row(), which reports
 * them and scrolls the row into sight.
 */
#include "gui/controls/grid_selection.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tessel {

namespace {

/// Nothing when the key leads nowhere.
std::optional<int> row_after_key(Key key, int selected, int row_count) {
    if (row_count == 0) return std::nullopt;
    switch (key) {
    case Key::up:
    case Key::page_up:
        if (selected == 0) return std::nullopt;
        // With nothing selected (-1), this gives row 0, and so does moving down.
        return std::max(selected - 1, 0);
    case Key::down:
    case Key::page_down:
        if (selected >= row_count - 1) return std::nullopt;
        return selected + 1;
    case Key::home: return 0;
    case Key::end: return row_count - 1;
    default: return std::nullopt;
    }
}

} // namespace

void GridSelectionStrategyWithHighlight::set_highlight(int column, int row) {
    const GridCell cell{column, row};
    // Moves within one cell change nothing and so cause no repaint.
    if (std::exchange(highlight_, cell) != cell) on_highlight_changed();
}

void GridSelectionStrategySingleRow::select_row(int row) {
    // The new row is stored before listeners hear of it. Selecting the same row again reports
    // nothing but still scrolls it into sight.
    if (std::exchange(selected_row_, row) != row) on_selection_changed(row);
    if (exists(row)) ensure_row_visible(row);
}

void GridSelectionStrategySingleRow::point_at(int row) {
    if (exists(row)) select_row(row);
}

bool GridSelectionStrategySingleRow::on_key(Key key, ControlGrid&) {
    const std::optional<int> row = row_after_key(key, selected_row_, get_row_count());
    if (!row) return false;
    select_row(*row);
    // Row -1 takes the highlight off the row under the pointer.
    set_highlight(0, -1);
    ensure_row_visible(selected_row_);
    return true;
}

void GridSelectionStrategySingleRow::on_rows_inserted(int position, int count) {
    if (selected_row_ > position) select_row(selected_row_ + count);
}

void GridSelectionStrategySingleRow::on_rows_removed(int position, int count) {
    if (selected_row_ > position + count) {
        select_row(selected_row_ - count);
    } else if (selected_row_ > position) {
        select_row(-1);
    }
}

} // namespace tessel

#pragma once

#include "gui/core/events.h"
#include "gui/core/keys.h"

namespace tessel {

class Control;
class ControlGrid;

/// -1 stands for none.
struct GridCell {
    int column = -1;
    int row = -1;

    friend bool operator==(GridCell, GridCell) = default;
};

/// Decides which cells of a grid are selected and highlighted. It is a virtual base: a concrete
/// grid derives from ControlGrid and from one implementation, and gives the counts itself.
class GridSelectionStrategy {
public:
    virtual ~GridSelectionStrategy() = default;

    // From the concrete grid.
    virtual int get_row_count() const = 0;
    virtual int get_column_count() const = 0;

    // From the implementation. `painter` is the control that shows the cells.
    virtual bool is_selected(int column, int row) const = 0;
    virtual GridCell get_selection() const = 0;
    virtual void on_left_press(const GridCellEvent& cell, Control& painter) = 0;
    virtual void on_drag(const GridCellEvent& cell, Control& painter) = 0;
    virtual void on_left_release(const GridCellEvent& cell, Control& painter) = 0;
    virtual void on_right_press(const GridCellEvent& cell, Control& painter) = 0;
    virtual void on_right_release(const GridCellEvent& cell, Control& painter) = 0;
    /// True when the key was handled.
    virtual bool on_key(Key key, ControlGrid& grid) = 0;
    virtual void on_rows_inserted(int /*position*/, int /*count*/) {}
    virtual void on_rows_removed(int /*position*/, int /*count*/) {}
    virtual void set_highlight(int column, int row) = 0;
    virtual bool is_highlighted(int column, int row) const = 0;
    virtual int get_highlight_column() const = 0;
    virtual int get_highlight_row() const = 0;

    // From ControlGrid.
    virtual void on_selection_changed(int row) = 0;
    virtual void on_highlight_changed() = 0;
    virtual void ensure_column_visible(int column) = 0;
    virtual void ensure_row_visible(int row) = 0;
};

/// Remembers the cell under the pointer.
class GridSelectionStrategyWithHighlight : public virtual GridSelectionStrategy {
public:
    void set_highlight(int column, int row) override;
    int get_highlight_column() const override { return highlight_.column; }
    int get_highlight_row() const override { return highlight_.row; }

private:
    GridCell highlight_;
};

/// At most one whole row is selected, by the pointer or the keys.
class GridSelectionStrategySingleRow : public GridSelectionStrategyWithHighlight {
public:
    int get_selected_row() const { return selected_row_; }
    /// Also scrolls the row into view. -1 selects none.
    void select_row(int row);

    bool is_selected(int, int row) const override { return row == selected_row_; }
    bool is_highlighted(int, int row) const override { return row == get_highlight_row(); }
    GridCell get_selection() const override { return {-1, selected_row_}; }
    void on_left_press(const GridCellEvent& cell, Control&) override { point_at(cell.row); }
    void on_drag(const GridCellEvent& cell, Control&) override { point_at(cell.row); }
    void on_left_release(const GridCellEvent&, Control&) override {}
    void on_right_press(const GridCellEvent& cell, Control&) override { point_at(cell.row); }
    void on_right_release(const GridCellEvent&, Control&) override {}
    bool on_key(Key key, ControlGrid& grid) override;
    void on_rows_inserted(int position, int count) override;
    void on_rows_removed(int position, int count) override;

private:
    bool exists(int row) const { return row >= 0 && row < get_row_count(); }
    void point_at(int row);

    int selected_row_ = -1;
};

} // namespace tessel

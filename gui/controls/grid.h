#pragma once

#include "base/liba/timer.h"
#include "gui/controls/auto_scroll_panel.h"
#include "gui/controls/grid_selection.h"
#include "gui/controls/look.h"

#include <optional>
#include <vector>

namespace tessel {

/// A table that scrolls by rows and, sideways, by pixels. It holds no data: a concrete grid gives
/// the counts, draws the cells, derives from a selection strategy as well, and calls refresh() at
/// the end of its constructor.
class ControlGrid : public ControlPanelAutoScroll,
                    private liba::Timer::Listener,
                    public virtual GridSelectionStrategy {
public:
    ControlGrid(Container& parent, std::u16string_view name, ControlMode mode = ControlMode::by_id);

    /// Must follow every change in the number of rows or columns, or in a column's width.
    void refresh();
    void ensure_row_visible(int row) override;
    void ensure_column_visible(int column) override;

    void load_properties() override;
    void set_bounds(Point position, Point size) override;
    void paint(Canvas& canvas, const Bounds& clip) override;
    bool hit_test(Point point) const override;
    /// Leaves the action key to the caller; held for half a second, it asks for a context menu.
    bool on_key_down(Key key) override;
    bool on_key_up(Key key) override;
    void on_focus_lost() override { invalidate(); }
    void on_scroll(Control& sender) override;
    using ControlPanelAutoScroll::on_selection_changed;
    using ControlPanelAutoScroll::on_timer;

protected:
    /// All rows have the height of row 0.
    virtual int get_item_height(int /*row*/) const { return item_height_; }
    virtual int get_header_height() const { return 0; }
    /// In pixels. A negative value is a weight for sharing what the other columns leave.
    virtual int get_column_width(int /*column*/) const { return -1; }
    /// Draws all of the cell, its background too.
    virtual void draw_cell(int column, int row, Canvas& canvas, Point position, Point size,
                           bool selected, bool highlighted) = 0;
    virtual void draw_header_cell(int /*column*/, Canvas&, Point /*position*/, Point /*size*/) {}
    virtual const ButtonLook& get_item_style(bool selected, bool highlighted) const;
    const ButtonLook& get_header_style() const { return header_look_; }

    /// A press this close to the left edge of column 0 selects nothing and comes here instead.
    virtual int get_lead_zone_width(int /*row*/) const { return 0; }
    virtual void on_lead_zone_press(const GridCellEvent&) {}

    virtual void raise_item_click(const GridCellEvent& event) { on_item_click(*this, event); }
    virtual void raise_item_context_menu(const GridCellEvent& event);
    virtual void raise_header_click(const GridHeaderEvent& event) { on_header_click(*this, event); }
    virtual void raise_header_context_menu(const GridHeaderEvent& event);
    virtual void raise_item_edited(const GridEditEvent& event) { on_item_edited(*this, event); }

    void on_selection_changed(int row) override;
    void on_highlight_changed() override { invalidate(); }

private:
    /// Fills the view: draws the cells in sight and turns points into cells.
    class Painter final : public Control {
    public:
        explicit Painter(ControlGrid& grid);

        /// As much of the cell as is in the view.
        Bounds cell_bounds(GridCell cell) const;

        void paint(Canvas& canvas, const Bounds& clip) override;
        void on_mouse_move(Point point) override;
        void on_mouse_leave() override { grid_.set_highlight(-1, -1); }
        void on_left_down(Point point, bool double_click) override;
        void on_left_up(Point point, bool double_click) override;
        void on_right_down(Point point, bool double_click) override;
        void on_right_up(Point point, bool double_click) override;

    private:
        enum class Region { header, rows, none };

        /// A row, and the line of the view on which it was when the pointer came to it.
        struct HeldRow {
            int row = 0;
            int line = 0;
        };

        Region region_at(Point point) const;
        GridCellEvent cell_at(Point point, bool double_click) const;
        GridCellEvent follow_press(Point point, bool double_click);
        bool is_in_lead_zone(const GridCellEvent& cell) const;

        ControlGrid& grid_;
        Region pressed_in_ = Region::none;
        std::optional<HeldRow> held_row_;
        bool right_pressed_ = false;
    };

    static constexpr int default_item_height = 40;

    void read_properties();
    void on_timer(liba::Timer*) override { raise_context_menu_of_selection(); }
    void raise_context_menu_of_selection();
    void lay_out_columns(const std::vector<int>& widths, int spare_width);
    const Picture& state_picture() const;

    int row_height() const;
    int first_visible_row() const { return vertical_bar().get_scroll_position(); }
    int laid_out_columns() const { return static_cast<int>(column_offsets_.size()) - 1; }
    /// Relative to the view, as far as it is scrolled.
    Span column_span(int column) const;

    Picture normal_picture_;
    Picture focused_picture_;
    Picture disabled_picture_;
    ButtonLook item_look_;
    ButtonLook selected_look_;
    ButtonLook highlighted_look_;
    ButtonLook selected_highlighted_look_;
    ButtonLook header_look_;
    int item_height_ = default_item_height;
    /// The left edge of each column, then the width of them all.
    std::vector<int> column_offsets_;
    liba::Timer hold_timer_{*this};
    Painter painter_{*this};
};

} // namespace tessel

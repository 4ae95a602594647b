/*
 * Lays out a scrolling table and handles its keys, looks and context menus; the nested painter
 * draws the cells and takes the pointer. set_bounds() measures the columns, sizes the view and
 * sets the scroll bars, leaving the column edges in column_offsets_ for painting and hit testing.
 * Scroll positions live in the bars and are read on use, so scrolling needs just a repaint.
 * Changed counts or widths need refresh(), since the stored edges would no longer match.
 */
#include "gui/controls/grid.h"

#include "base/liba/stopwatch.h"
#include "base/os/log.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr double hold_seconds = 0.5;

} // namespace

ControlGrid::ControlGrid(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlPanelAutoScroll(parent, name, mode) {
    // Nothing is laid out here, because virtual calls from this constructor cannot reach the
    // concrete grid yet. Until its refresh(), column_offsets_ is empty and laid_out_columns()
    // gives -1.
    read_properties();
}

void ControlGrid::load_properties() {
    ControlPanelAutoScroll::load_properties();
    read_properties();
}

void ControlGrid::read_properties() {
    item_height_ = get_int(u"ItemHeight", default_item_height);
    if (item_height_ < 1) item_height_ = default_item_height;
    // The order matters, as later looks fall back on earlier ones: a selected and highlighted row
    // without a look of its own takes the selected look, and that in turn the normal one.
    item_look_ = read_look(*this, u"ItemNormal");
    selected_look_ = read_look(*this, u"ItemSelection", item_look_);
    highlighted_look_ = read_look(*this, u"ItemHighlight", item_look_);
    selected_highlighted_look_ = read_look(*this, u"ItemSelectionHighlight", selected_look_);
    header_look_ = read_look(*this, u"HeaderNormal", item_look_);
    normal_picture_ = get_picture(u"Normal");
    focused_picture_ = get_picture(u"Highlighted", normal_picture_);
    disabled_picture_ = get_picture(u"Disabled", normal_picture_);
    painter_.set_gestures(get_gestures());
}

void ControlGrid::refresh() {
    const liba::Stopwatch stopwatch;
    apply_bounds();
    invalidate();
    os::log() << "ControlGrid::refresh() = " << stopwatch.elapsed();
}

void ControlGrid::set_bounds(Point position, Point size) {
    move_without_layout(position, size);
    const int rows = get_row_count();
    const int header_height = get_header_height();

    std::vector<int> widths;
    int fixed_width = 0;
    for (int column = 0; column < get_column_count(); ++column) {
        widths.push_back(get_column_width(column));
        // A negative width is a weight, so it adds no pixels here.
        fixed_width += std::max(widths.back(), 0);
    }
    // Computed in 64 bits and then cut to an int: 100,000,000 rows of 40 pixels make
    // 4,000,000,000, more than a 32-bit int holds.
    layout(painter_, {fixed_width, saturate(header_height + std::int64_t{row_height()} * rows)});

    const Point view = painter_.get_size();
    // When the fixed columns already fill the view, nothing is spare and the weighted columns get
    // width 0.
    lay_out_columns(widths, std::max(view.x - fixed_width, 0));
    vertical_bar().set_range(0, rows);
    // Counts whole rows: a view of 430 with a header of 30 and rows of 40 gives a page of 10.
    vertical_bar().set_page((view.y - header_height) / row_height());
    horizontal_bar().set_range(0, column_offsets_.back());
    horizontal_bar().set_page(view.x);
    place_scroll_bars();
}

// Widths 100, -1 and -2 with 200 pixels to spare: the second column gets 200 * -1 / -3 = 66, the
// third the remaining 134, and the offsets become 0, 100, 166, 300. The division cannot meet a
// zero total, since it is reached only for a negative width.
void ControlGrid::lay_out_columns(const std::vector<int>& widths, int spare_width) {
    std::int64_t total_weight = 0;
    for (const int width : widths)
        total_weight += std::min(width, 0);

    std::int64_t weight_left = total_weight;
    int spare_left = spare_width;
    column_offsets_.assign(1, 0);
    for (int width : widths) {
        if (width < 0) {
            weight_left -= width;
            // The last one takes what rounding has left over.
            const std::int64_t share = std::int64_t{spare_width} * width / total_weight;
            width = weight_left == 0 ? spare_left : static_cast<int>(share);
            spare_left -= width;
        }
        column_offsets_.push_back(column_offsets_.back() + width);
    }
}

// At least 1 whatever an override of get_item_height() returns, because the layout and the painter
// divide by it.
int ControlGrid::row_height() const {
    const int height = get_item_height(0);
    return height < 1 ? default_item_height : height;
}

// The column must be a laid out one, as it indexes column_offsets_. Scrolled by 100, a column at
// 166..300 starts at 66; one further left can start below 0.
Span ControlGrid::column_span(int column) const {
    const int left = column_offsets_[column];
    return {left - horizontal_bar().get_scroll_position(), column_offsets_[column + 1] - left};
}

void ControlGrid::ensure_row_visible(int row) {
    const int page = vertical_bar().get_page();
    if (row < first_visible_row()) {
        vertical_bar().set_position(row);
    } else if (row >= first_visible_row() + page) {
        // Scrolls just far enough to make the row the last of the page: with a page of 10, row 17
        // puts row 8 on top.
        vertical_bar().set_position(row - page + 1);
    }
}

void ControlGrid::ensure_column_visible(int column) {
    if (column < 0 || column >= laid_out_columns()) return;
    // The least scroll position that shows the column's right edge. It is negative for a column
    // that ends within the first view width, and then the present position wins.
    const int showing_its_end = column_offsets_[column + 1] - painter_.get_size().x;
    const int scrolled = std::max(horizontal_bar().get_scroll_position(), showing_its_end);
    // Of a column wider than the view, the start matters more.
    horizontal_bar().set_position(std::min(scrolled, column_offsets_[column]));
}

const ButtonLook& ControlGrid::get_item_style(bool selected, bool highlighted) const {
    if (selected) return highlighted ? selected_highlighted_look_ : selected_look_;
    return highlighted ? highlighted_look_ : item_look_;
}

const Picture& ControlGrid::state_picture() const {
    if (!is_enabled()) return disabled_picture_;
    return has_focus() ? focused_picture_ : normal_picture_;
}

void ControlGrid::paint(Canvas& canvas, const Bounds& clip) {
    state_picture().paint(canvas, get_position(), get_size());
    ControlPanelAutoScroll::paint(canvas, clip);
}

bool ControlGrid::hit_test(Point point) const {
    return ControlPanelAutoScroll::hit_test(point) ||
           !state_picture().is_transparent(point, get_position(), get_size());
}

bool ControlGrid::on_key_down(Key key) {
    if (key == action_key()) {
        // Key repeat while the key is held must not start the timer again, or the half second
        // would never run out.
        if (!hold_timer_.is_active()) hold_timer_.start(hold_seconds);
        return false;
    }
    if (key == Key::apps) {
        raise_context_menu_of_selection();
        return true;
    }
    if (!on_key(key, *this)) return false;
    // Runs only for keys that the selection strategy has used; others are left to the caller.
    refresh();
    return true;
}

bool ControlGrid::on_key_up(Key key) {
    if (key == action_key()) hold_timer_.stop();
    return false;
}

void ControlGrid::on_scroll(Control& sender) {
    if (&sender == &vertical_bar() || &sender == &horizontal_bar()) invalidate();
}

void ControlGrid::on_selection_changed(int) {
    invalidate();
    // Picks the overload that takes the grid, not this one, and so passes the change on as an
    // event.
    on_selection_changed(*this);
}

void ControlGrid::raise_item_context_menu(const GridCellEvent& event) {
    on_item_context_menu(*this, event);
}

void ControlGrid::raise_header_context_menu(const GridHeaderEvent& event) {
    on_header_context_menu(*this, event);
}

void ControlGrid::raise_context_menu_of_selection() {
    const GridCell cell = get_selection();
    const Bounds bounds = painter_.cell_bounds(cell);
    // Where the selection names no column or no row, the menu opens a fifth of the way in.
    const Point fifth =
        painter_.get_position() + Point{painter_.get_size().x / 5, painter_.get_size().y / 5};
    // For a view at (10, 20) of 200 by 100, the substitute corner is (50, 40). A missing column
    // has width 0 in cell_bounds(), so x stays at 50, while y still moves down by half a row when
    // the row is missing.
    const Point corner{cell.column == -1 ? fifth.x : bounds.position.x,
                       cell.row == -1 ? fifth.y : bounds.position.y};
    const Point half = divide_point(bounds.size, 2);
    raise_item_context_menu({cell.column, cell.row, half, corner + half, false});
}

} // namespace tessel

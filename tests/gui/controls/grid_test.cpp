/*
 * Exercises the grid control with scripted taps, drags and keys, and looks at the events, the
 * scroll bars and the cells that get painted. Table supplies the grid with its data through
 * overrides and writes down what it is asked to draw, so tests can compare rows and column spans
 * directly. The grid works from what it learned at the last refresh, so a change to the rows,
 * columns or header must be followed by one before the next paint. Cells in event texts are
 * written as column, then row, then the point inside the cell.
 */
#include "gui/controls/grid.h"

#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using namespace tessel;

/// A view of 100 by 100, so five rows, and bars 10 thick.
std::string grid_skin(const std::string& sizes = "<int ItemHeight='20' ScrollWidth='10'/>") {
    // The three item colours tell the states apart in pixel checks: blue is a plain row, red the
    // selected one and green the one under the pointer.
    return R"(
        <kind name="Part"><picture Normal="#FFFFFF"/></kind>
        <style name="Bar">
          <string KindMin="Part" KindMax="Part" KindSpace="Part" KindTrack="Part"/>
          <int MinButtonSize="10" MaxButtonSize="10"/>
        </style>
        <kind name="Upright" style="Bar"><int Vertical="1"/></kind>
        <kind name="Flat" style="Bar"/>)" +
           form_source("Main", control_source("grid", "0 0",
                                              R"(
        <point Size="100 100"/> <int Gestures="1"/>
        <string KindScroll="Upright" KindHScroll="Flat"/>
        <picture ItemNormal="#0000FF" ItemSelection="#FF0000" ItemHighlight="#00FF00"/>)" +
                                                  sizes));
}

class Table : public ControlGrid, public GridSelectionStrategySingleRow {
public:
    // The refresh belongs here and not in the base constructor: while that one runs, the overrides
    // below are not yet in effect and the rows and widths are not yet initialized.
    explicit Table(Form& form) : ControlGrid(form, u"grid") { refresh(); }

    // Both values change before the single refresh, so the grid doesn't see a mix of old and new.
    // Leaving out the widths puts back the default pair rather than keeping the current ones.
    void reshape(int new_rows, std::vector<int> new_widths = {20, -1}) {
        rows = new_rows;
        widths = std::move(new_widths);
        refresh();
    }

    // The vertical bar counts in rows, not pixels, so its position is the index of the first row
    // in sight.
    int top_row() const { return vertical_bar().get_scroll_position(); }

    int get_row_count() const override { return rows; }
    int get_column_count() const override { return static_cast<int>(widths.size()); }
    // A negative width is a weight: such columns share what the fixed ones leave over. A column
    // out of range throws.
    int get_column_width(int column) const override { return widths.at(column); }
    int get_header_height() const override { return header_height; }
    int get_lead_zone_width(int) const override { return lead_zone; }
    void on_lead_zone_press(const GridCellEvent& cell) override { lead_row = cell.row; }

    void draw_cell(int column, int row, Canvas& canvas, Point position, Point size, bool selected,
                   bool highlighted) override {
        get_item_style(selected, highlighted).picture.paint(canvas, position, size);
        // Counting column 0 alone notes each row once per paint. Nothing empties the list, so rows
        // of later paints are added to it.
        if (column == 0) drawn_rows.push_back(row);
        // Resizing first makes the index below valid and drops spans left from a wider table.
        drawn_columns.resize(widths.size());
        drawn_columns[column] = {position.x, size.x};
    }

    int rows = 3;
    std::vector<int> widths{20, -1};
    int header_height = 0;
    int lead_zone = 0;
    // Stays -1 until a press lands in the lead zone.
    int lead_row = -1;
    std::vector<int> drawn_rows;
    std::vector<Span> drawn_columns;
};

// The members are built in this order and destroyed in reverse, so the table goes before its form
// and the form before its stage.
class Grid : public testing::Test {
protected:
    Stage stage{grid_skin()};
    TestForm form{stage};
    Table table{form};
};

// Three equal weights in 100 pixels give 33, 33 and 34, so the last column takes the remainder.
// Weights 1 and 3 give 25 and 75. Fixed widths of 80 and 70 already exceed the view, which leaves
// a weighted column with 0.
TEST_F(Grid, SharesTheSpareWidthByWeight) {
    const std::pair<std::vector<int>, std::vector<Span>> cases[] = {
        {{20, -1}, {{0, 20}, {20, 80}}},
        {{-1, -1, -1}, {{0, 33}, {33, 33}, {66, 34}}},
        {{-1, -3, 0}, {{0, 25}, {25, 75}, {100, 0}}},
        {{80, -1, 70}, {{0, 80}, {80, 0}, {80, 70}}},
    };
    for (const auto& [widths, spans] : cases) {
        table.reshape(1, widths);
        stage.pump();
        EXPECT_EQ(table.drawn_columns, spans);
    }

    // The columns add up to 150 in a view of 100, so showing the last one scrolls by 50 and moves
    // its start from 80 to 30. A tap at 35 is then 5 inside it.
    table.ensure_column_visible(2);
    stage.user().tap(form.at(35, 5)).run();
    EXPECT_EQ(table.drawn_columns[2], (Span{30, 70}));
    EXPECT_EQ(form.take_events().back(), "item 2,0 at 5,5");
}

// One bar can make the other necessary. Six rows need 120 pixels and thus a vertical bar, which
// leaves a width of 90: a column of 90 fits, one of 91 does not. With a column of 101 the
// horizontal bar leaves a height of 90, enough for four rows but not for five.
TEST_F(Grid, ShowsOnlyTheBarsItNeeds) {
    const struct {
        int rows, width;
        bool vertical, horizontal;
    } cases[] = {
        {5, 100, false, false}, {6, 90, true, false}, {6, 91, true, true},
        {4, 101, false, true},  {5, 101, true, true},
    };
    for (const auto& c : cases) {
        table.reshape(c.rows, {c.width});
        EXPECT_EQ(table.vertical_bar().is_shown(), c.vertical) << c.rows << " " << c.width;
        EXPECT_EQ(table.horizontal_bar().is_shown(), c.horizontal) << c.rows << " " << c.width;
    }
    // The last case shows both bars, and each stops 10 short to leave the corner free.
    EXPECT_EQ(table.vertical_bar().get_bounds(), (Bounds{{90, 0}, {10, 90}}));
    EXPECT_EQ(table.horizontal_bar().get_bounds(), (Bounds{{0, 90}, {90, 10}}));
}

// Five of the eight rows fit, so the top row is at most 3. The first key press finds nothing
// selected and picks row 0.
TEST_F(Grid, KeysMoveTheSelectionAndKeepItInSight) {
    table.reshape(8);
    const struct {
        int key, times, selected, top;
    } steps[] = {
        {VK_UP, 1, 0, 0},  {VK_UP, 1, 0, 0},   {VK_DOWN, 4, 4, 0},  {VK_NEXT, 1, 5, 1},
        {VK_END, 1, 7, 3}, {VK_DOWN, 1, 7, 3}, {VK_PRIOR, 5, 2, 2}, {VK_HOME, 2, 0, 0},
    };
    for (const auto& step : steps) {
        stage.user().press(step.key, step.times).run();
        EXPECT_EQ(table.get_selected_row(), step.selected) << step.key;
        EXPECT_EQ(table.top_row(), step.top) << step.key;
    }
    // Only presses that change the row report it: one for the first Up, four for Down, one for
    // Page Down, one for End, five for Page Up and one for Home make 13.
    EXPECT_EQ(form.take_events(), Events(13, "selection"));
    EXPECT_FALSE(table.on_key_down(Key::up)) << "the first row leaves the key to the container";
    // With no rows there is nothing to move to, so the key is left unused as well.
    table.reshape(0);
    EXPECT_FALSE(table.on_key_down(Key::home));
}

// At 20 pixels each, 200 million rows would be 4 billion pixels high, more than an int holds, so
// the grid cannot work from a total height in pixels.
TEST_F(Grid, PaintsOnlyTheRowsInSight) {
    table.reshape(200'000'000);
    // Selecting scrolls just far enough to bring the row in at the bottom, which makes row
    // 1,000,000 the top one.
    table.select_row(1'000'004);
    stage.pump();
    EXPECT_EQ(table.drawn_rows,
              (std::vector{1'000'000, 1'000'001, 1'000'002, 1'000'003, 1'000'004}));
    EXPECT_EQ(stage.pixel(form, {50, 90}), red);

    // The tap hits the end button of the vertical bar and scrolls by one row. The selected row
    // moves up from 80 to 60, so y = 70 is now red and y = 90 shows a plain row.
    stage.user().tap(form.at(95, 95)).pen_move(form.at(50, 10)).run();
    EXPECT_EQ(stage.pixel(form, {50, 10}), green);
    EXPECT_EQ(stage.pixel(form, {50, 70}), red);
    EXPECT_EQ(stage.pixel(form, {50, 90}), blue);
    // Moving off the grid takes the highlight away.
    stage.user().pen_move(form.at(150, 10)).run();
    EXPECT_EQ(stage.pixel(form, {50, 10}), blue);
}

// The point 25, 27 lies in column 1, which starts at 20, and in row 1, hence 5, 7 inside the cell.
// A tap below the three rows reports row 3, the row count, with a y of 0.
TEST_F(Grid, ThePointerSelectsAndClicks) {
    stage.user().tap(form.at(25, 27)).tap(form.at(5, 90)).run();
    EXPECT_EQ(form.take_events(), (Events{"selection", "item 1,1 at 5,7", "item 0,3 at 5,0"}));
    EXPECT_EQ(table.get_selected_row(), 1) << "a tap below the rows selects nothing";

    // A click is reported for the cell under the release, not the one under the press.
    stage.user().drag(form.at(5, 5), form.at(5, 45)).run();
    EXPECT_EQ(form.take_events().back(), "item 0,2 at 5,5");
    stage.user().drag(form.at(5, 45), form.at(5, 190)).run();
    EXPECT_EQ(form.take_events(), Events{}) << "a release outside is no click";
}

TEST_F(Grid, HasAHeaderAndALeadZoneWhenAskedTo) {
    table.header_height = 15;
    table.lead_zone = 8;
    table.refresh();
    // The header takes y below 15 and the lead zone x below 8. A drag from the header into the
    // rows is no click, and 7, 40 is row 1 because 40 - 15 = 25. These steps are only queued; the
    // run after the next tap plays them all.
    stage.user().tap(form.at(50, 14)).drag(form.at(50, 5), form.at(50, 50)).tap(form.at(7, 40));
    stage.user().tap(form.at(8, 15)).run();
    EXPECT_EQ(form.take_events(), (Events{"header 1", "selection", "item 0,0 at 8,0"}));
    EXPECT_EQ(table.lead_row, 1);
}

// The menu key, a tap held down and a long press of Return each ask for the menu. From the
// keyboard the column is -1 and the row is the selected one, or -1 if there is none; the held tap
// selects its row first.
TEST_F(Grid, AsksForAContextMenuInThreeWays) {
    stage.user().press(VK_APPS).tap_and_hold(form.at(25, 45)).run();
    EXPECT_EQ(form.take_events(),
              (Events{"context -1,-1 at 0,10", "selection", "context 1,2 at 5,5"}));

    // The wait after the early release shows that the menu doesn't come late.
    stage.user().hold(VK_RETURN).wait(490ms).release(VK_RETURN).wait(1s).run();
    EXPECT_EQ(form.take_events(), Events{});
    stage.user().hold(VK_RETURN).wait(2s).release(VK_RETURN).run();
    EXPECT_EQ(form.take_events(), Events{"context -1,2 at 0,10"});
}

TEST_F(Grid, TheSelectionFollowsItsRow) {
    const struct {
        int position, count, selected;
    } cases[] = {{4, 2, 7}, {5, 2, 5}, {2, -2, 3}, {3, -2, -1}, {5, -2, 5}};
    table.reshape(10);
    for (const auto& c : cases) {
        table.select_row(5);
        // The sign of the count chooses the call: two rows put in at 4 push the selection from 5
        // to 7, and two taken out at 2 pull it back to 3.
        c.count > 0 ? table.on_rows_inserted(c.position, c.count)
                    : table.on_rows_removed(c.position, -c.count);
        EXPECT_EQ(table.get_selected_row(), c.selected) << c.position << " " << c.count;
    }
}

TEST_F(Grid, SurvivesAnyNumbersInItsSkin) {
    stage.load_skin(grid_skin("<int ItemHeight='0'/>"));
    stage.user().tap(form.at(5, 45)).run();
    EXPECT_EQ(form.take_events().back(), "item 0,1 at 5,5") << "rows are 40 high by default";

    // These numbers are at the edges of int, where adding almost anything would overflow, and the
    // points at those of 16 bits. Nothing is compared: the grid only has to get through layout,
    // dragging and keys.
    for (const std::string number : {"2147483647", "-2147483647"}) {
        for (const std::string point : {"32767 32767", "-32767 -32767"}) {
            stage.load_skin(grid_skin("<int ItemHeight='" + number + "' ScrollWidth='" + number +
                                      "'/><point BorderMin='" + point + "' ScrollBorderMax='" +
                                      point + "'/>"));
            stage.user().drag(form.at(5, 5), form.at(95, 95)).press(VK_END).press(VK_APPS).run();
        }
    }
}

// The death check runs its statement in a separate process, so everything is built inside the
// lambda and the abort doesn't end the other tests.
TEST(GridDeathTest, NeedsARefreshAfterItsColumnsChange) {
    const auto forget_refresh = [] {
        Stage stage(grid_skin());
        TestForm form(stage);
        Table table(form);
        table.widths.push_back(10);
        stage.pump();
    };
    EXPECT_DEATH(forget_refresh(), "Number of items in grid grid had changed");
}

} // namespace
} // namespace test

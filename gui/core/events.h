#pragma once

#include "gui/paint/point.h"

// Points are in the coordinates of the form's window.
namespace tessel {

struct ClickEvent {
    bool double_click = false;
    Point point;
};

struct GridCellEvent {
    int column = -1; ///< -1 outside every column.
    int row = -1;    ///< The row count when the point lies below the last row.
    Point offset;    ///< From the cell's top left corner.
    Point point;
    bool double_click = false;
};

struct GridHeaderEvent {
    int column = -1;
    Point offset;
    Point point;
    bool double_click = false;
};

struct GridEditEvent {
    int column = -1;
    int row = -1;
    bool accepted = false;
};

} // namespace tessel

/*
 * Turns the items of a menu into rows with screen rectangles, and shifts those rows when the menu
 * scrolls. lay_out_menu describes and measures the rows first, then settles the popup's size and
 * place, and only then stacks the row rectangles downwards. Rows may reach past the bottom of the
 * rows area, and that overhang is what scroll_menu works through.
 */
#include "platform/shell/internal/menu_layout.h"

#include "platform/shell/menus.h"

#include <algorithm>

namespace platform {
namespace {

std::u16string without_mnemonics(std::u16string_view text) {
    std::u16string shown;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The character after an ampersand is taken as it is, so "&Open" gives "Open" and "A && B"
        // gives "A & B". A lone ampersand at the end is dropped.
        if (text[index] == u'&' && ++index == text.size()) break;
        shown += text[index];
    }
    return shown;
}

MenuRowView describe(const MenuItem& item) {
    const std::u16string_view text = item.text;
    const auto tab = text.find(u'\t');
    // Without a tab the whole text is the caption. The shortcut needs its own check, since npos +
    // 1 wraps to 0 and would repeat the caption there.
    return {.caption = without_mnemonics(text.substr(0, tab)),
            .shortcut = tab == text.npos ? u"" : std::u16string(text.substr(tab + 1)),
            .enabled = !(item.flags & (MF_GRAYED | MF_SEPARATOR)),
            .checked = (item.flags & MF_CHECKED) != 0,
            .has_sub_menu = item.sub_menu != HMENU{},
            .separator = (item.flags & MF_SEPARATOR) != 0};
}

int needed_width(const MenuRowView& row, const Theme& theme) {
    int width = theme.measure_line(row.caption, TextStyle::body).cx + 2 * theme.scaled(menu_gutter);
    if (!row.shortcut.empty())
        width += theme.scaled(12) + theme.measure_line(row.shortcut, TextStyle::body).cx;
    return width;
}

/// Where a length starts on one axis.
int place(int point, int length, bool centred, bool at_end, int least, int most) {
    // Worked out in 64 bits, as a point near the limits of int would overflow. With a length of
    // 100 between 4 and 236, a start of 230 is pulled back to 136.
    const std::int64_t start = std::int64_t{point} - (at_end ? length : centred ? length / 2 : 0);
    return std::clamp(saturate(start), least, most - length);
}

} // namespace

PopupView lay_out_menu(const Menu& menu, POINT point, UINT alignment, const Theme& theme) {
    const RECT room = inset(theme.between_bars(), theme.scaled(4), theme.scaled(4));
    const int padding = theme.scaled(4);
    const int row_height = theme.scaled(24);
    const auto height_of = [&](const MenuRowView& row) {
        return row.separator ? theme.scaled(7) : row_height;
    };

    PopupView popup;
    SIZE rows{theme.scaled(96), 0};
    for (const MenuItem& item : menu) {
        const MenuRowView& row = popup.rows.emplace_back(describe(item));
        rows = {std::max(rows.cx, needed_width(row, theme)), rows.cy + height_of(row)};
    }

    int rim = padding;
    if (rows.cy + 2 * rim > room.height()) {
        rim = theme.scaled(14);
        // Cut to whole rows, so that none is half shown at first: 250 of room less two rims of 14
        // leaves 222, which holds 9 rows of 24, or 216.
        rows.cy = (room.height() - 2 * rim) / row_height * row_height;
    }
    const SIZE size{std::min(rows.cx + 2 * padding, room.width()), rows.cy + 2 * rim};
    const POINT origin{place(point.x, size.cx, alignment & TPM_CENTERALIGN,
                             alignment & TPM_RIGHTALIGN, room.left, room.right),
                       place(point.y, size.cy, alignment & TPM_VCENTERALIGN,
                             alignment & TPM_BOTTOMALIGN, room.top, room.bottom)};
    popup.area = offset({0, 0, size.cx, size.cy}, origin);
    popup.rows_area = inset(popup.area, padding, rim);

    int top = popup.rows_area.top;
    for (MenuRowView& row : popup.rows) {
        row.area = {popup.rows_area.left, top, popup.rows_area.right, top + height_of(row)};
        top = row.area.bottom;
    }
    return popup;
}

void scroll_menu(PopupView& popup, int distance) {
    // The bounds are what lies hidden above, as a negative number, and below. Twelve rows of 24 in
    // an area of 216 can move up by 72 at most; when all rows fit, both bounds are 0.
    distance = std::clamp(distance, popup.rows.front().area.top - popup.rows_area.top,
                          popup.rows.back().area.bottom - popup.rows_area.bottom);
    for (MenuRowView& row : popup.rows)
        row.area = offset(row.area, {0, -distance});
}

} // namespace platform

/*
 * Keeps a stack of open menu levels, of which only the last takes keys and pen movements. Keys and
 * the pen both end in activate, which either opens a further level or stores the command and
 * closes the overlay. The constructor has to put in the first level, as the other methods read the
 * last one without a check.
 */
#include "platform/shell/internal/popup_menu.h"

#include "platform/shell/internal/menu_layout.h"
#include "platform/shell/internal/shell_state.h"
#include "platform/shell/menus.h"
#include "platform/windows/input.h"

#include <algorithm>

namespace platform {

PopupMenu::PopupMenu(ShellState& shell, HMENU menu, POINT point, UINT alignment)
    : Overlay(shell), menu_(menu) {
    open_level(menu, point, alignment);
}

void PopupMenu::on_key(int key) {
    const Level& level = levels_.back();
    switch (key) {
    // With no current row, up starts from -1, which wraps to the last row.
    case VK_UP: return move_to_enabled(level.current.value_or(0) - 1, -1);
    case VK_DOWN: return move_to_enabled(level.current.value_or(0) + 1, 1);
    case VK_HOME:
    case VK_PRIOR: return move_to_enabled(0, 1);
    case VK_END:
    case VK_NEXT: return move_to_enabled(-1, -1);
    case VK_RETURN:
    case VK_SPACE:
        if (level.current) activate(*level.current);
        return;
    case VK_RIGHT:
        if (level.current && level.view.rows[*level.current].has_sub_menu) activate(*level.current);
        return;
    case VK_LEFT:
        if (levels_.size() > 1) close_level();
        return;
    case VK_TBACK: return close_level();
    case VK_TSOFT1:
    case VK_TSOFT2: return close();
    default: return;
    }
}

void PopupMenu::on_pointer(const PointerEvent& event) {
    using enum PointerEvent::Action;
    if (event.action == move) return point_at(event.point, false);
    // Only a release whose press landed on the rows can choose one. A pen that was already down
    // when the menu opened can therefore lift without choosing.
    if (event.action == release) return point_at(event.point, std::exchange(pressed_, false));

    // A press outside the newest sub-menu closes levels until one contains it, or only the first
    // is left.
    while (levels_.size() > 1 && !levels_.back().view.area.contains(event.point))
        close_level();
    PopupView& view = levels_.back().view;
    if (!view.area.contains(event.point)) return close();

    pressed_ = view.rows_area.contains(event.point);
    // A press on the rim above or below the rows scrolls by a whole page, which scroll_menu cuts
    // to what is left.
    if (event.point.y < view.rows_area.top) scroll_menu(view, -view.rows_area.height());
    if (event.point.y >= view.rows_area.bottom) scroll_menu(view, view.rows_area.height());
}

void PopupMenu::describe(ShellView& view) const {
    for (const Level& level : levels_)
        view.popups.push_back(level.view);
    if (const auto row = levels_.back().current) view.popups.back().rows[*row].highlighted = true;
}

bool PopupMenu::is_stale() const {
    return !shell_.menus.find(menu_);
}

void PopupMenu::open_level(HMENU menu, POINT point, UINT alignment) {
    const Menu* items = shell_.menus.find(menu);
    // A sub-menu that is gone or empty opens nothing, and the level before it stays in use.
    if (!items || items->empty()) return;
    levels_.push_back({*items, lay_out_menu(*items, point, alignment, shell_.theme)});
    move_to_enabled(0, 1);
    shell_.windows.change_scene();
}

void PopupMenu::close_level() {
    if (levels_.size() > 1)
        levels_.pop_back();
    else
        close();
}

void PopupMenu::move_to_enabled(int from, int direction) {
    const auto& rows = levels_.back().view.rows;
    const int count = static_cast<int>(rows.size());
    for (int step = 0; step < count; ++step) {
        // The sum can fall as low as -count, and % would keep the minus sign. With 5 rows, going
        // up from row 0 gives (-1 + 10) % 5, which is row 4. If no row is enabled, the current one
        // stays.
        const int row = (from + step * direction + 2 * count) % count;
        if (rows[row].enabled) return make_current(row);
    }
}

void PopupMenu::make_current(int row) {
    Level& level = levels_.back();
    level.current = row;
    const RECT area = level.view.rows[row].area;
    const RECT& sight = level.view.rows_area;
    // Scrolls just far enough: a row that ends 30 below the visible part moves up by 30, and one
    // in full view does not move.
    scroll_menu(level.view,
                std::min(area.top - sight.top, 0) + std::max(area.bottom - sight.bottom, 0));
}

void PopupMenu::activate(int row) {
    const Level& level = levels_.back();
    const MenuItem& item = level.items[row];
    if (item.sub_menu == HMENU{}) {
        choice_ = item.command;
        return close();
    }

    // Towards the middle of the screen, where there is room, overlapping its parent a little.
    const RECT area = level.view.rows[row].area;
    // The area above is a copy. Opening a level can move the stored levels in memory, so neither
    // level nor item may be used after open_level.
    const int overlap = shell_.theme.scaled(4);
    if (centre(area).x > shell_.theme.screen().cx / 2)
        open_level(item.sub_menu, {area.left + overlap, area.top - overlap}, TPM_RIGHTALIGN);
    else
        open_level(item.sub_menu, {area.right - overlap, area.top - overlap}, TPM_LEFTALIGN);
}

void PopupMenu::point_at(POINT point, bool release) {
    Level& level = levels_.back();
    if (!level.view.rows_area.contains(point)) return;

    const auto& rows = level.view.rows;
    const auto row = std::ranges::find_if(
        rows, [&](const MenuRowView& candidate) { return candidate.area.contains(point); });
    if (row == rows.end() || !row->enabled) return;
    // Set directly, since make_current could scroll a partly hidden row away from under the pen.
    level.current = static_cast<int>(row - rows.begin());
    if (release) activate(*level.current);
}

} // namespace platform

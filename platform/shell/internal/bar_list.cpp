#include "platform/shell/internal/bar_list.h"

#include "platform/shell/internal/shell_state.h"
#include "platform/shell/menus.h"
#include "platform/windows/input.h"

#include <algorithm>

namespace platform {
namespace {

bool is_separator(const BarButton& button) {
    return (button.style & TBSTYLE_SEP) != 0;
}

bool is_enabled(const BarButton& button) {
    return (button.state & TBSTATE_ENABLED) && !is_separator(button);
}

/// The positions of the buttons that are not separators.
std::vector<int> real_buttons(const MenuBar& bar) {
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(bar.buttons); ++position)
        if (!is_separator(bar.buttons[position])) positions.push_back(position);
    return positions;
}

int wanted_width(const BarButtonView& button, const Theme& theme) {
    if (button.separator) return theme.scaled(7);
    return theme.measure_line(button.caption, TextStyle::bar).cx + 2 * theme.scaled(8);
}

/// Side by side, squeezed alike when they would not fit.
void lay_out(MenuBarView& bar, const Theme& theme) {
    std::vector<int> edges{0};
    for (const BarButtonView& button : bar.buttons)
        edges.push_back(edges.back() +
                        (bar.soft_keys ? bar.area.width() / 2 : wanted_width(button, theme)));

    const auto fitted = [&](std::int64_t edge) {
        return static_cast<int>(edge * bar.area.width() / std::max(edges.back(), bar.area.width()));
    };
    for (std::size_t index = 0; index < bar.buttons.size(); ++index)
        bar.buttons[index].area = {fitted(edges[index]), bar.area.top, fitted(edges[index + 1]),
                                   bar.area.bottom};
}

} // namespace

MenuBar* BarList::find(HWND window) {
    const auto found = bars_.find(window);
    return found == bars_.end() ? nullptr : &found->second;
}

HWND BarList::shown() const {
    for (const Window& window : shell_.windows.all())
        if (window.visible && window.parent == shell_.windows.active() &&
            bars_.contains(window.handle))
            return window.handle;
    return {};
}

MenuBarView BarList::view() const {
    MenuBarView view{shell_.theme.menu_bar(), shell_.kind != DeviceKind::pocket_pc_classic};
    const auto bar = bars_.find(shown());
    if (bar == bars_.end()) return view;

    for (const BarButton& button : bar->second.buttons)
        view.buttons.push_back(
            {.caption = button.caption,
             .enabled = is_enabled(button),
             .separator = is_separator(button),
             .highlighted = bar->second.highlighted == std::ssize(view.buttons)});
    lay_out(view, shell_.theme);
    return view;
}

bool BarList::press_soft_key(int key) {
    const MenuBar* bar = find(shown());
    const auto buttons = bar ? real_buttons(*bar) : std::vector<int>{};
    const std::size_t which = key == VK_TSOFT1 ? 0 : 1;
    if (which >= buttons.size()) return false;

    if (which == 1 && buttons.size() > 2)
        PostMessageW(shown(), open_button_list_message);
    else
        press(buttons[which]);
    return true;
}

std::optional<int> BarList::button_at(POINT point) const {
    const auto buttons = view().buttons;
    const auto found = std::ranges::find_if(buttons, [&](const BarButtonView& button) {
        return button.enabled && button.area.contains(point);
    });
    if (found == buttons.end()) return std::nullopt;
    return static_cast<int>(found - buttons.begin());
}

void BarList::highlight(std::optional<int> button) {
    for (auto& [window, bar] : bars_)
        bar.highlighted = window == shown() ? button : std::nullopt;
}

void BarList::press(int position) {
    const MenuBar* bar = find(shown());
    if (!bar || position >= std::ssize(bar->buttons) || !shell_.windows.input_target()) return;

    const BarButton& button = bar->buttons[position];
    if (!is_enabled(button)) return;
    if (button.style & TBSTYLE_DROPDOWN)
        PostMessageW(shown(), open_drop_down_message, position);
    else
        PostMessageW(shell_.windows.active(), WM_COMMAND, button.command,
                     static_cast<LPARAM>(shown()));
}

void BarList::open_drop_down(HWND window, int position) {
    const MenuBarView bar = view();
    if (window != shown() || position >= std::ssize(bar.buttons)) return;
    const BarButton button = bars_.at(window).buttons[position];
    const HWND parent = GetParent(window);

    SendMessageW(parent, WM_INITMENUPOPUP, static_cast<WPARAM>(button.menu),
                 MAKELPARAM(static_cast<int>(button.command), 0));

    const RECT& area = bar.buttons[position].area;
    const bool at_right = bar.soft_keys && position > 0;
    highlight(position);
    TrackPopupMenuEx(button.menu, TPM_BOTTOMALIGN | (at_right ? TPM_RIGHTALIGN : TPM_LEFTALIGN),
                     at_right ? area.right : area.left, area.top, parent);
    highlight(std::nullopt);
}

void BarList::open_button_list(HWND window) {
    if (window != shown()) return;
    const MenuBar& bar = bars_.at(window);

    // The first button has a key of its own, which leaves command 0 to mean that none was chosen.
    Menu items;
    const auto positions = real_buttons(bar);
    for (const int position : positions) {
        if (position == positions.front()) continue;
        const BarButton& button = bar.buttons[position];
        items.push_back({is_enabled(button) ? MF_STRING : MF_GRAYED, static_cast<UINT>(position),
                         HMENU{}, button.caption});
    }

    const HMENU menu = shell_.menus.add(std::move(items));
    const RECT area = shell_.theme.menu_bar();
    const UINT choice = TrackPopupMenuEx(menu, TPM_BOTTOMALIGN | TPM_RIGHTALIGN | TPM_RETURNCMD,
                                         area.right, area.top, GetParent(window));
    shell_.menus.remove(menu);
    if (choice != 0 && window == shown()) press(static_cast<int>(choice));
}

} // namespace platform

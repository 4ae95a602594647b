/*
 * Creates menu bars from resources and runs them as windows driven by messages. SHCreateMenuBar
 * registers a window in the window list and its buttons in the shell's bar list under the same
 * handle, and the window procedure finds the buttons again by that handle. A bar owns the menus of
 * its buttons, so deleting a button or destroying the window destroys them.
 */
#include "platform/shell/menu_bar.h"

#include "platform/shell/internal/resource_table.h"
#include "platform/shell/internal/shell_state.h"
#include "platform/shell/menus.h"
#include "platform/windows/input.h"

#include <algorithm>

namespace platform {
namespace {

bool insert_button(MenuBar& bar, WPARAM position, const TBBUTTON* button) {
    if (!button) return false;
    // A position past the end appends: 9 in a bar of two buttons becomes 2.
    const auto place = static_cast<std::ptrdiff_t>(std::min(position, bar.buttons.size()));
    bar.buttons.insert(bar.buttons.begin() + place,
                       {button->idCommand, button->fsState, button->fsStyle, button->dwData,
                        std::u16string(button->iString)});
    return true;
}

bool delete_button(MenuBar& bar, WPARAM position) {
    if (position >= bar.buttons.size()) return false;
    // The button holds the only handle used here to reach its menu, so the menu goes before the
    // button is erased.
    DestroyMenu(bar.buttons[position].menu);
    bar.buttons.erase(bar.buttons.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool set_button_info(MenuBar& bar, WPARAM command, const TBBUTTONINFO* info) {
    // With duplicate commands, the first button is the one that changes.
    const auto button = std::ranges::find(bar.buttons, command, &BarButton::command);
    if (!info || button == bar.buttons.end()) return false;
    if (info->dwMask & TBIF_TEXT) button->caption = info->pszText;
    if (info->dwMask & TBIF_STATE) button->state = info->fsState;
    if (info->dwMask & TBIF_COMMAND) button->command = info->idCommand;
    return true;
}

bool override_key(MenuBar& bar, WPARAM key, LPARAM flags) {
    if (key != VK_TBACK) return false;
    const int mask = LOWORD(flags);
    // Bits outside the mask keep their value. With mask 3 and values 1, bit 1 is set and bit 2 is
    // cleared.
    bar.back_key_override = (bar.back_key_override & ~mask) | (HIWORD(flags) & mask);
    return true;
}

LRESULT bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    BarList& bars = ShellState::current()->bars;
    MenuBar* bar = bars.find(window);
    if (!bar) return 0;
    // A button that replaces the pressed one is not pressed in its turn.
    if (message == TB_INSERTBUTTON || message == TB_DELETEBUTTON || message == TB_SETBUTTONINFO) {
        // The scene changes and the highlight goes even when the request below is then refused.
        ShellState::current()->windows.change_scene();
        bar->highlighted.reset();
    }

    switch (message) {
    case TB_BUTTONCOUNT: return std::ssize(bar->buttons);
    case TB_INSERTBUTTON:
        return insert_button(*bar, wparam, reinterpret_cast<const TBBUTTON*>(lparam));
    case TB_DELETEBUTTON: return delete_button(*bar, wparam);
    case TB_SETBUTTONINFO:
        return set_button_info(*bar, wparam, reinterpret_cast<const TBBUTTONINFO*>(lparam));
    case SHCMBM_OVERRIDEKEY: return override_key(*bar, wparam, lparam);
    case BarList::open_drop_down_message: bars.open_drop_down(window, LOWORD(wparam)); return 0;
    case BarList::open_button_list_message: bars.open_button_list(window); return 0;
    case WM_DESTROY:
        for (const BarButton& button : bar->buttons)
            DestroyMenu(button.menu);
        // The loop above reads the buttons through the bar list's entry, so the entry is removed
        // last.
        bars.remove(window);
        return 0;
    default: return 0;
    }
}

BarButton load_button(const ButtonResource& resource) {
    BarButton button{resource.command, TBSTATE_ENABLED, resource.style, HMENU{},
                     std::u16string(resource.caption)};
    // A drop-down from a resource starts with a menu of one entry, while other buttons keep a null
    // menu handle.
    if (resource.style & TBSTYLE_DROPDOWN) {
        button.menu = CreatePopupMenu();
        AppendMenuW(button.menu, MF_STRING, resource.entry_command, resource.entry_caption);
    }
    return button;
}

} // namespace

bool SHCreateMenuBar(SHMENUBARINFO& info) {
    const auto resources = find_menu_bar(info.hInstRes, info.nToolBarId);
    // Checked before anything is created, so a failure leaves no window behind and hwndMB as it
    // was.
    if (resources.empty() || !find_window(info.hwndParent)) return false;

    MenuBar bar;
    std::ranges::transform(resources, std::back_inserter(bar.buttons), load_button);

    ShellState& shell = *ShellState::current();
    info.hwndMB = WindowList::new_handle();
    const WindowIdentity identity{info.hwndMB, info.hwndParent, u"MenuBar", false};
    shell.windows.add(identity, {.procedure = bar_procedure}).visible = true;
    shell.bars.add(info.hwndMB, std::move(bar));
    return true;
}

} // namespace platform

#include "gui/menus/popup_menu.h"

#include "gui/core/form.h"
#include "platform/shell/menus.h"
#include "platform/windows/window.h"

namespace tessel {

namespace {

using namespace platform;

// By HAlignment and VAlignment.
constexpr UINT horizontal_flags[] = {TPM_LEFTALIGN, TPM_CENTERALIGN, TPM_RIGHTALIGN};
constexpr UINT vertical_flags[] = {TPM_TOPALIGN, TPM_VCENTERALIGN, TPM_BOTTOMALIGN};

void append_menu_entry(const MenuEntry& entry, HMENU menu, CommandTable& commands) {
    const UINT flags = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
    std::u16string caption = entry.text;
    if (!entry.shortcut_text.empty()) caption += u'\t' + entry.shortcut_text;

    if (entry.children.empty()) {
        AppendMenuW(menu, flags, commands.add(entry), caption);
    } else {
        const HMENU sub_menu = CreatePopupMenu();
        fill_menu(entry, sub_menu, commands);
        if (!AppendMenuW(menu, flags | MF_POPUP, sub_menu, caption)) DestroyMenu(sub_menu);
    }
}

} // namespace

UINT CommandTable::add(const MenuEntry& entry) {
    commands_.push_back({entry.id, entry.listener});
    return end() - 1;
}

MenuCommand CommandTable::find(WPARAM number) const {
    return number >= first_ && number < end() ? commands_[number - first_] : MenuCommand{};
}

void fill_menu(const MenuEntry& entry, HMENU menu, CommandTable& commands) {
    for (const MenuEntry& child : entry.children) {
        append_menu_entry(child, menu, commands);
        const bool is_last = &child == &entry.children.back();
        if (child.separator_after && !is_last) AppendMenuW(menu, MF_SEPARATOR, 0);
    }
}

MenuCommand show_popup_menu(const Form& form, const MenuEntry& root, Point point,
                            HAlignment horizontal, VAlignment vertical) {
    CommandTable commands(1); // 0 is the answer for a dismissed menu.
    const Owned<HMENU, DestroyMenu> menu{CreatePopupMenu()};
    fill_menu(root, menu.get(), commands);

    const POINT at = ClientToScreen(form.get_window(), {point.x, point.y});
    const UINT flags = horizontal_flags[static_cast<int>(horizontal)] |
                       vertical_flags[static_cast<int>(vertical)] | TPM_RETURNCMD;
    return commands.find(TrackPopupMenuEx(menu.get(), flags, at.x, at.y, form.get_window()));
}

} // namespace tessel

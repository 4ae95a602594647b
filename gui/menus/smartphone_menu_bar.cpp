#include "gui/menus/smartphone_menu_bar.h"

#include "base/liba/conversions.h"
#include "base/os/log.h"
#include "gui/core/form.h"
#include "gui/menus/popup_menu.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/resources.h"
#include "platform/shell/shell_calls.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"

#include <utility>

namespace tessel {

namespace {

using namespace platform;

// In the system's resource library.
constexpr UINT bar_resource = 18100;
constexpr UINT left_key_command = 18201;
constexpr UINT right_key_command = 18200;

bool edit_box_has_focus() {
    const std::u16string window_class = liba::to_upper(GetClassNameW(GetFocus()));
    return window_class == u"EDIT" || window_class == u"CAPEDIT";
}

} // namespace

void MenuManagerImplSmartphone::build() {
    const Owned<HINSTANCE, FreeLibrary> library{
        LoadLibraryExW(u"tapres.dll", LOAD_LIBRARY_AS_DATAFILE)};
    if (!create_bar(library.get(), bar_resource)) return;

    set_button(left_key_command, TBSTATE_INDETERMINATE, u"");
    set_button(right_key_command, TBSTATE_INDETERMINATE, u"");
    constexpr int as_hotkey = SHMBOF_NODEFAULT | SHMBOF_NOTIFY;
    SendMessageW(bar(), SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(as_hotkey, as_hotkey));
}

void MenuManagerImplSmartphone::show_items() {
    const MenuEntry left = softkey_root(SoftKey::left, u"#FakeIdSoft1#");
    const MenuEntry right = softkey_root(SoftKey::right, u"#FakeIdSoft2#");
    set_button(left_key_command, TBSTATE_ENABLED, left.text);
    set_button(right_key_command, TBSTATE_ENABLED, right.text);
}

void MenuManagerImplSmartphone::on_command(WPARAM command) {
    if (command == left_key_command) on_soft_key(SoftKey::left);
    if (command == right_key_command) on_soft_key(SoftKey::right);
}

void MenuManagerImplSmartphone::on_soft_key(SoftKey key) {
    const MenuEntry root = softkey_root(key);
    if (root.children.empty()) {
        if (root.enabled) MenuCommand{root.id, root.listener}.send();
        return;
    }

    const bool left = key == SoftKey::left;
    const Point work_area = get_workarea(InputPanel::avoid).size;
    const MenuCommand chosen =
        show_popup_menu(form(), root, {left ? 0 : work_area.x, work_area.y + 1},
                        left ? HAlignment::left : HAlignment::right, VAlignment::bottom);
    if (!chosen.id.empty()) chosen.send();
}

void MenuManagerImplSmartphone::on_hotkey(WPARAM wparam, LPARAM lparam) {
    if (HIWORD(lparam) != VK_TBACK) return;
    if (edit_box_has_focus()) {
        SHSendBackToFocusWindow(WM_HOTKEY, wparam, lparam);
    } else if (LOWORD(lparam) & MOD_KEYUP) {
        on_back_released();
    } else {
        on_back_pressed();
    }
}

void MenuManagerImplSmartphone::on_back_pressed() {
    const bool taken_as_escape = form().on_key_down(Key::escape);
    const bool taken_as_back = form().on_key_down(Key::back);
    if (taken_as_escape || taken_as_back || form().get_owner()) return;
    os::log() << "want_to_go_back = true\n";
    want_to_go_back_ = true;
}

void MenuManagerImplSmartphone::on_back_released() {
    form().on_key_up(Key::escape);
    form().on_key_up(Key::back);
    if (!std::exchange(want_to_go_back_, false)) return;
    os::log() << "SHSendBackToFocusWindow\n";
    SHNavigateBack();
}

} // namespace tessel

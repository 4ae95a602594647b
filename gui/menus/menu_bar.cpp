#include "gui/menus/menu_bar.h"

#include "gui/core/form.h"
#include "gui/menus/pocket_menu_bar.h"
#include "gui/menus/smartphone_menu_bar.h"
#include "platform/shell/menu_bar.h"
#include "platform/windows/window.h"

#include <utility>

namespace tessel {

using namespace platform;

MenuManagerImpl::~MenuManagerImpl() {
    DestroyWindow(bar_);
}

void MenuManagerImpl::rebuild() {
    if (!std::exchange(dirty_, false)) return;
    if (bar_ == HWND{} && IsWindowVisible(form_.get_window())) build();
    if (bar_ != HWND{}) show_items();
}

void MenuManagerImpl::set_visible(bool visible) {
    if (visible) invalidate();
    if (bar_ != HWND{}) ShowWindow(bar_, visible ? SW_SHOW : SW_HIDE);
}

bool MenuManagerImpl::create_bar(HINSTANCE module, UINT resource) {
    SHMENUBARINFO info{
        .hwndParent = form_.get_window(), .nToolBarId = resource, .hInstRes = module};
    if (!SHCreateMenuBar(info)) return false;
    bar_ = info.hwndMB;
    return true;
}

void MenuManagerImpl::set_button(UINT command, UINT state, std::u16string_view caption) {
    const TBBUTTONINFO info{TBIF_TEXT | TBIF_STATE | TBIF_COMMAND, command, state, caption};
    SendMessageW(bar_, TB_SETBUTTONINFO, command, reinterpret_cast<LPARAM>(&info));
}

MenuEntry MenuManagerImpl::softkey_root(SoftKey key, std::u16string_view id) const {
    MenuEntry root(id, u"");
    if (key == SoftKey::left) {
        form_.get_menu_manager().build_left_softkey(root);
    } else {
        form_.get_menu_manager().build_right_softkey(root);
    }
    return root;
}

std::unique_ptr<MenuManagerImpl> create_menu_bar(Form& form) {
    if (is_smartphone()) return std::make_unique<MenuManagerImplSmartphone>(form);
    using Mode = MenuManagerImplPocket::Mode;
    return std::make_unique<MenuManagerImplPocket>(form, uses_soft_keys() ? Mode::soft_keys
                                                                          : Mode::toolbar);
}

} // namespace tessel

#include "gui/menus/menu_main.h"

#include "gui/core/form.h"

namespace tessel {

ControlMenuMain::ControlMenuMain(Container& parent, std::u16string_view name, ControlMode mode)
    : Control(parent, name, mode) {
    set_want_focus(false);
    get_form().register_menu_main(*this);
}

ControlMenuMain::~ControlMenuMain() {
    get_form().unregister_menu_main(*this);
}

} // namespace tessel

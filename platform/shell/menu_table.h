#pragma once

#include "platform/windows/handles.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    UINT flags = 0;
    UINT command = 0;
    HMENU sub_menu{};
    std::u16string text;
};

using Menu = std::vector<MenuItem>;

/// The menus behind the HMENU handles.
class MenuTable {
public:
    HMENU add(Menu menu = {});
    Menu* find(HMENU handle);
    /// Its sub-menus go with it.
    bool remove(HMENU handle);

private:
    std::map<HMENU, Menu> menus_;
};

} // namespace platform

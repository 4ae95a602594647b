#include "gui/core/keys.h"

#include "platform/windows/input.h"

#include <algorithm>

namespace tessel {

namespace {

using namespace platform;

struct KeyMapping {
    int virtual_key;
    Key key;
};

constexpr KeyMapping named_keys[] = {
    {VK_SHIFT, Key::shift},    {VK_CONTROL, Key::ctrl},  {VK_MENU, Key::alt},
    {VK_LEFT, Key::left},      {VK_RIGHT, Key::right},   {VK_UP, Key::up},
    {VK_DOWN, Key::down},      {VK_ESCAPE, Key::escape}, {VK_RETURN, Key::enter},
    {VK_SPACE, Key::space},    {VK_BACK, Key::back},     {VK_DELETE, Key::del},
    {VK_INSERT, Key::insert},  {VK_HOME, Key::home},     {VK_END, Key::end},
    {VK_NEXT, Key::page_down}, {VK_PRIOR, Key::page_up}, {VK_TAB, Key::tab},
    {VK_APPS, Key::apps},
};

Key key_after(Key first, WPARAM steps) {
    return static_cast<Key>(static_cast<WPARAM>(first) + steps);
}

} // namespace

Key map_key(WPARAM virtual_key) {
    if (virtual_key >= 'A' && virtual_key <= 'Z') return key_after(Key::a, virtual_key - 'A');
    if (virtual_key >= '0' && virtual_key <= '9') return key_after(Key::digit_0, virtual_key - '0');
    for (const KeyMapping& mapping : named_keys) {
        if (static_cast<WPARAM>(mapping.virtual_key) == virtual_key) return mapping.key;
    }
    return Key::none;
}

bool is_modifier_down(Key modifier) {
    if (modifier < Key::shift || modifier > Key::alt) return false;
    return GetKeyState(std::ranges::find(named_keys, modifier, &KeyMapping::key)->virtual_key) < 0;
}

} // namespace tessel

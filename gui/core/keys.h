#pragma once

#include "platform/windows/handles.h"

namespace tessel {

enum class Key {
    none,
    shift,
    ctrl,
    alt,
    left,
    right,
    up,
    down,
    escape,
    enter,
    space,
    back,
    del,
    insert,
    home,
    end,
    page_down,
    page_up,
    tab,
    apps,
    a, ///< The other letters lie in between.
    z = a + 25,
    digit_0,
    digit_9 = digit_0 + 9,
};

/// The key that activates the focused control.
constexpr Key action_key() {
    return Key::enter;
}

/// Key::none for a virtual key that the framework has no name for.
Key map_key(platform::WPARAM virtual_key);

/// False for any key but Shift, Ctrl and Alt.
bool is_modifier_down(Key modifier);

} // namespace tessel

#pragma once

#include "platform/graphics/geometry.h"

#include <string>
#include <variant>

namespace platform {

/// A press of a key that is down already is the keyboard repeating it.
struct KeyEvent {
    int key = 0; ///< A virtual key; 0 for one that only types its character.
    bool down = false;
    char16_t character = 0;
};

/// Text that came from an input method and not from one key.
struct TextEvent {
    std::u16string text;
};

struct PointerEvent {
    enum class Action { move, press, second_press, release };

    Action action = Action::move;
    POINT point; ///< On the screen.
};

struct RotateEvent {};
struct CloseEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, RotateEvent, CloseEvent>;

} // namespace platform

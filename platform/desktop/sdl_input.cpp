/*
 * Turns one SDL event into none, one or several events of the device. Keys go through a table of
 * virtual keys and are joined with the character they typed, the wheel becomes key presses, and
 * mouse positions are divided by the zoom. Key presses also read SDL's queue, so events must be
 * translated in the order they arrive, each before the next is taken.
 */
#include "platform/desktop/sdl_input.h"

#include "platform/text/unicode.h"
#include "platform/windows/input.h"

#include <algorithm>

namespace platform {
namespace {

using Action = PointerEvent::Action;

struct KeyMapping {
    SDL_Keycode desktop;
    int device;
};

constexpr KeyMapping key_mappings[] = {
    {SDLK_LEFT, VK_LEFT},        {SDLK_RIGHT, VK_RIGHT},   {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},        {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_TAB, VK_TAB},          {SDLK_HOME, VK_HOME},     {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_F1, VK_TSOFT1},
    {SDLK_F2, VK_TSOFT2},        {SDLK_ESCAPE, VK_TBACK},  {SDLK_BACKSPACE, VK_BACK},
    {SDLK_SPACE, VK_SPACE},      {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE},
    {SDLK_APPLICATION, VK_APPS}, {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
    {SDLK_KP_4, VK_LEFT},        {SDLK_KP_6, VK_RIGHT},    {SDLK_KP_8, VK_UP},
    {SDLK_KP_2, VK_DOWN},        {SDLK_KP_7, VK_HOME},     {SDLK_KP_1, VK_END},
    {SDLK_KP_9, VK_PRIOR},       {SDLK_KP_3, VK_NEXT},
};

/// 0 for a key that the device lacks.
int virtual_key(SDL_Keycode code) {
    // Virtual keys for letters are the capitals, so SDLK_c gives 'A' + 2, which is 'C'. Those for
    // digits equal their characters.
    if (code >= SDLK_a && code <= SDLK_z) return 'A' + code - SDLK_a;
    if (code >= SDLK_0 && code <= SDLK_9) return code;
    const auto* mapping = std::ranges::find(key_mappings, code, &KeyMapping::desktop);
    return mapping == std::end(key_mappings) ? 0 : mapping->device;
}

std::u16string text_of(const SDL_TextInputEvent& event) {
    return from_utf8(event.text).value_or(u"");
}

/// SDL reports what a key types as a second event, right behind the press.
char16_t take_typed_character() {
    SDL_Event next;
    // The range spans key presses, releases and text. If another key event comes first, this press
    // typed nothing: F1 followed by A must not take the "a".
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return 0;

    const std::u16string text = text_of(next.text);
    // Longer text, such as an emoji of two UTF-16 units, stays queued and arrives later as a
    // TextEvent.
    if (text.size() != 1) return 0;
    // Taken out, or the same character would arrive a second time as text.
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return text.front();
}

std::vector<InputEvent> translate_key(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_F9) {
        // Held down, the key would otherwise turn the screen again with each repeat.
        if (down && !event.repeat) return {RotateEvent{}};
        return {};
    }

    const KeyEvent key{virtual_key(event.keysym.sym), down, down ? take_typed_character() : u'\0'};
    // A press is kept if it has either a key or a character, so a letter outside A to Z still
    // types.
    if (down && key.key == 0 && key.character == 0) return {};
    return {key};
}

/// Each notch is a press of Up or Down.
std::vector<InputEvent> translate_wheel(const SDL_MouseWheelEvent& event) {
    const int key = event.y > 0 ? VK_UP : VK_DOWN;
    std::vector<InputEvent> presses;
    // A y of 2 gives down, up, down, up of VK_UP. A purely sideways turn has a y of 0 and gives
    // nothing.
    for (int notch = 0; notch < std::abs(event.y); ++notch)
        for (const bool down : {true, false})
            presses.emplace_back(KeyEvent{key, down});
    return presses;
}

Action action_of(const SDL_MouseButtonEvent& event) {
    if (event.state == SDL_RELEASED) return Action::release;
    // SDL goes on counting quick clicks, so the second and fourth are second presses, while the
    // third begins a new pair.
    return event.clicks % 2 == 0 ? Action::second_press : Action::press;
}

} // namespace

std::vector<InputEvent> translate_input(const SDL_Event& event, int zoom) {
    switch (event.type) {
    case SDL_QUIT: return {CloseEvent{}};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate_key(event.key);
    case SDL_TEXTINPUT: return {TextEvent{text_of(event.text)}};
    case SDL_MOUSEWHEEL: return translate_wheel(event.wheel);
    case SDL_MOUSEMOTION:
        // Window pixels become device pixels, rounded down: at zoom 3, an x of 7 is 2.
        return {PointerEvent{Action::move, {event.motion.x / zoom, event.motion.y / zoom}}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return {
            PointerEvent{action_of(event.button), {event.button.x / zoom, event.button.y / zoom}}};
    default: return {};
    }
}

} // namespace platform

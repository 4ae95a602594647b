/*
 * Routes message calls to the window thread's pump, to a thread's own queue or straight to a
 * window procedure. An unfiltered get or peek on the window thread goes through the pump; with a
 * filter, or on a thread without a window system, it takes from that thread's queue. Dispatching
 * is the same as sending, so both share the way out to other processes.
 */
#include "platform/windows/messages.h"

#include "platform/windows/input.h"
#include "platform/windows/internal/message_queue.h"
#include "platform/windows/internal/window_system.h"

namespace platform {
namespace {

/// Null where only posted messages count.
MessagePump* pump_for(const MessageFilter& filter) {
    WindowSystem* system = WindowSystem::current();
    return system && filter.is_open() ? &system->pump : nullptr;
}

char16_t character_of(const MSG& key_press) {
    // These keys type their own key code, so the character field is not consulted for them.
    switch (key_press.wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE: return static_cast<char16_t>(key_press.wParam);
    default: return key_press.character;
    }
}

} // namespace

bool GetMessageW(MSG& message, HWND window, UINT first, UINT last) {
    const MessageFilter filter{window, first, last};
    MessagePump* pump = pump_for(filter);
    message = pump ? pump->get() : MessageQueue::of_this_thread().wait_and_take(filter);
    return message.message != WM_QUIT;
}

bool PeekMessageW(MSG& message, HWND window, UINT first, UINT last, UINT) {
    const MessageFilter filter{window, first, last};
    MessagePump* pump = pump_for(filter);
    const auto found = pump ? pump->peek() : MessageQueue::of_this_thread().take(filter);
    // When nothing is found, the caller's message keeps its old contents.
    if (found) message = *found;
    return found.has_value();
}

bool TranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const char16_t character = character_of(message);
    // The character is posted rather than sent, so it arrives through a later get or peek. A key
    // that types nothing has character 0 and posts nothing.
    return character != 0 && PostMessageW(message.hwnd, WM_CHAR, character, message.lParam);
}

LRESULT DispatchMessageW(const MSG& message) {
    return SendMessageW(message.hwnd, message.message, message.wParam, message.lParam);
}

bool PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return Switchboard::instance().post({window, message, wparam, lparam});
}

bool PostThreadMessageW(ThreadId thread, UINT message, WPARAM wparam, LPARAM lparam) {
    return MessageQueue::post(thread, {HWND{}, message, wparam, lparam});
}

LRESULT SendMessageW(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    // The procedure may destroy the window, so `window` must not be used after this call.
    if (const Window* window = find_window(handle))
        return window->procedure(handle, message, wparam, lparam);

    WindowSystem* system = WindowSystem::current();
    // A handle that is no window here may belong to another process. A zero lparam is turned away
    // because the next line dereferences it.
    if (!system || message != WM_COPYDATA || lparam == 0) return 0;
    return system->other_instances.send(handle, *reinterpret_cast<const COPYDATASTRUCT*>(lparam));
}

} // namespace platform

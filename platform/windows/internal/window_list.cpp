#include "platform/windows/internal/window_list.h"

#include "platform/text/unicode.h"
#include "platform/windows/internal/window_system.h"

#include <algorithm>

namespace platform {

HWND WindowList::new_handle() {
    // Well clear of small numbers, which turn up in message parameters by accident.
    static std::uintptr_t last = 0x10000;
    return static_cast<HWND>(++last);
}

bool WindowList::add_class(std::u16string_view name, const WindowClass& window_class) {
    return classes_.emplace(to_lower(name), window_class).second;
}

const WindowClass* WindowList::find_class(std::u16string_view name) const {
    const auto found = classes_.find(to_lower(name));
    return found == classes_.end() ? nullptr : &found->second;
}

Window& WindowList::add(const WindowIdentity& identity, const WindowClass& window_class) {
    Switchboard::instance().add_window(identity);
    return windows_.emplace_front(Window{identity, window_class.style, window_class.procedure});
}

void WindowList::remove(HWND handle) {
    Switchboard::instance().remove_window(handle);
    windows_.remove_if([&](const Window& window) { return window.handle == handle; });
    if (capture_ == handle) capture_ = {};
}

Window* WindowList::find(HWND handle) {
    const auto found = std::ranges::find(windows_, handle, &Window::handle);
    return found == windows_.end() ? nullptr : &*found;
}

Window* WindowList::find_at(POINT point) {
    const auto found = std::ranges::find_if(windows_, [&](const Window& window) {
        return window.is_on_screen() && window.rect.contains(point);
    });
    return found == windows_.end() ? nullptr : &*found;
}

std::vector<HWND> WindowList::handles(const std::function<bool(const Window&)>& wanted) const {
    std::vector<HWND> result;
    for (const Window& window : windows_)
        if (wanted(window)) result.push_back(window.handle);
    return result;
}

Window* WindowList::input_target() {
    Window* window = find(active_);
    return window && window->enabled ? window : nullptr;
}

void WindowList::activate(HWND handle) {
    if (handle != HWND{}) raise(handle);
    if (handle == active_) return;

    const HWND previous = std::exchange(active_, handle);
    Switchboard::instance().set_foreground(handle);
    change_scene();
    if (capture_ != handle) set_capture({});

    SendMessageW(previous, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(handle));
    SendMessageW(previous, WM_KILLFOCUS, static_cast<WPARAM>(handle));
    // Any of the handlers may have activated yet another window.
    if (active_ == handle)
        SendMessageW(handle, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(previous));
    if (active_ == handle) SendMessageW(handle, WM_SETFOCUS, static_cast<WPARAM>(previous));
}

void WindowList::pass_activation_on(const Window& hidden) {
    if (hidden.handle != active_) return;

    const Window* owner = find(hidden.parent);
    if (owner && owner->is_on_screen()) return activate(owner->handle);
    const auto others = handles(&Window::is_on_screen);
    activate(others.empty() ? HWND{} : others.front());
}

void WindowList::set_capture(HWND handle) {
    const HWND previous = std::exchange(capture_, handle);
    if (previous != handle)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(handle));
}

void WindowList::raise(HWND handle) {
    const auto window = std::ranges::find(windows_, handle, &Window::handle);
    if (window->is_on_screen()) add_damage(window->rect);
    windows_.splice(windows_.begin(), windows_, window);

    // Owned windows stay in front of their owner, in the order they had.
    const auto owned = handles([&](const Window& other) { return other.parent == handle; });
    std::for_each(owned.rbegin(), owned.rend(), [&](HWND other) { raise(other); });
}

Window* find_window(HWND handle) {
    WindowSystem* system = WindowSystem::current();
    return system ? system->windows.find(handle) : nullptr;
}

} // namespace platform

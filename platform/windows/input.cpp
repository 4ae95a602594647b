#include "platform/windows/input.h"

#include "platform/windows/internal/window_system.h"

namespace platform {

std::int16_t GetKeyState(int key) {
    const WindowSystem* system = WindowSystem::current();
    return system && system->shell->is_key_down(key) ? std::numeric_limits<std::int16_t>::min() : 0;
}

HWND GetFocus() {
    return GetForegroundWindow();
}

void SetCapture(HWND window) {
    if (find_window(window)) WindowSystem::current()->windows.set_capture(window);
}

void ReleaseCapture() {
    if (WindowSystem* system = WindowSystem::current()) system->windows.set_capture({});
}

void note_scene_change() {
    if (WindowSystem* system = WindowSystem::current()) system->windows.change_scene();
    ReleaseCapture();
}

// Every window has an input context for life, which goes by the window's own number.
HIMC ImmGetContext(HWND window) {
    return find_window(window) ? static_cast<HIMC>(window) : HIMC{};
}

std::u16string ImmGetCompositionStringW(HIMC context, LPARAM which) {
    if (which != GCS_RESULTSTR || !find_window(static_cast<HWND>(context))) return {};
    return WindowSystem::current()->shell->composed_text();
}

bool ImmReleaseContext(HWND window, HIMC context) {
    return context != HIMC{} && context == ImmGetContext(window);
}

} // namespace platform

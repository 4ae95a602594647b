#include "gui/core/subclass.h"

#include "platform/windows/window.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tessel {

namespace {

using namespace platform;

using Serial = std::uint64_t;

struct Hook {
    ControlSubclass* object;
    Serial serial; ///< Grows with every attach().
};

struct HookedWindow {
    WNDPROC previous_procedure = nullptr;
    std::vector<Hook> hooks;
};

std::map<HWND, HookedWindow> hooked_windows;
Serial next_serial = 0;

/// Calls the window's hooks, the last attached first. A visit may change them in any way, so each
/// step looks them up afresh and only remembers the serial it has got down to.
template <typename Visit>
void for_each_hook(HWND window, Visit visit) {
    for (Serial reached = next_serial;;) {
        const auto entry = hooked_windows.find(window);
        if (entry == hooked_windows.end()) return;
        const std::vector<Hook>& hooks = entry->second.hooks;
        const auto after = std::ranges::lower_bound(hooks, reached, {}, &Hook::serial);
        if (after == hooks.begin()) return;
        const Hook hook = *std::prev(after);
        reached = hook.serial;
        visit(*hook.object);
    }
}

LRESULT hooked_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto entry = hooked_windows.find(window);
    if (entry == hooked_windows.end()) return 0;
    const WNDPROC previous_procedure = entry->second.previous_procedure;

    ControlSubclass::Claim answer;
    for_each_hook(window, [&](ControlSubclass& hook) {
        if (const auto claim = hook.on_message({window, message, wparam, lparam})) answer = claim;
    });
    if (message == WM_DESTROY) for_each_hook(window, [](ControlSubclass& hook) { hook.detach(); });
    return answer ? *answer : CallWindowProcW(previous_procedure, window, message, wparam, lparam);
}

} // namespace

void ControlSubclass::attach(HWND window) {
    if (window != window_) detach();
    window_ = window;
    HookedWindow& entry = hooked_windows[window];
    if (entry.hooks.empty()) {
        entry.previous_procedure = SetWindowLongW(window, GWL_WNDPROC, hooked_procedure);
    }
    entry.hooks.push_back({this, next_serial++});
}

void ControlSubclass::detach() {
    const auto entry = hooked_windows.find(std::exchange(window_, {}));
    if (entry == hooked_windows.end()) return;
    std::vector<Hook>& hooks = entry->second.hooks;
    std::erase_if(hooks, [this](const Hook& hook) { return hook.object == this; });
    if (!hooks.empty()) return;
    SetWindowLongW(entry->first, GWL_WNDPROC, entry->second.previous_procedure);
    hooked_windows.erase(entry);
}

} // namespace tessel

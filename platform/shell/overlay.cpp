/*
 * Keeps an overlay running until it closes, goes stale or loses its visible owner, and meanwhile
 * either dispatches messages or only routes input.
 */
#include "platform/shell/overlay.h"

#include "platform/device_state.h"

namespace platform {

void Overlay::run(HWND owner, Program program) {
    // An owner that is hidden from the start does not end the loop.
    const bool follows_owner = IsWindowVisible(owner);
    if (program == Program::runs_on) device_.windows.set_capture({});

    device_.overlays.push_back(this);
    device_.windows.change_scene();
    while (open_ && !is_stale() && (!follows_owner || IsWindowVisible(owner))) {
        if (program == Program::runs_on)
            dispatch_one();
        else if (!device_.pump.route_input())
            device_.pump.listen(std::nullopt);
    }
    device_.overlays.pop_back();
    device_.windows.change_scene();
}

void Overlay::dispatch_one() {
    const auto message = device_.pump.step();
    if (!message) return;

    if (message->message == WM_QUIT) {
        // Posted again so that the loop outside this one sees the quit too.
        PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, message->wParam);
        return close();
    }
    TranslateMessage(*message);
    DispatchMessageW(*message);
}

} // namespace platform

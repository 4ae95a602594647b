/*
 * Holds the caller in a nested loop until the overlay closes, goes stale or loses its owner from
 * the screen, while the program's messages are either dispatched or left waiting.
 */
#include "platform/shell/internal/overlay.h"

#include "platform/shell/internal/shell_state.h"

namespace platform {

void Overlay::run(HWND owner, Program program) {
    // An owner hidden from the start would otherwise end the loop at once.
    const bool follows_owner = IsWindowVisible(owner);
    if (program == Program::runs_on) shell_.windows.set_capture({});

    shell_.overlays.push_back(this);
    shell_.windows.change_scene();
    while (open_ && !is_stale() && (!follows_owner || IsWindowVisible(owner))) {
        if (program == Program::runs_on)
            dispatch_one();
        else if (!shell_.pump.route_input())
            shell_.pump.listen(std::nullopt);
    }
    // Overlays opened during dispatch have returned by now, so the last entry is this one.
    shell_.overlays.pop_back();
    shell_.windows.change_scene();
}

void Overlay::dispatch_one() {
    const auto message = shell_.pump.step();
    if (!message) return;

    if (message->message == WM_QUIT) {
        // Posted again for the program's own loop, with the same exit code.
        PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, message->wParam);
        return close();
    }
    TranslateMessage(*message);
    DispatchMessageW(*message);
}

} // namespace platform

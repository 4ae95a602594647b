#pragma once

#include "platform/closer.h"
#include "platform/host/host.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace platform {

/// The desktop window that shows the device's screen.
class SdlWindow {
public:
    SdlWindow(SIZE screen, int zoom);

    /// Null when it could not be opened.
    SDL_Window* get() const { return window_.get(); }

    void present(const Frame& frame, const RECT& changed);
    /// Shows the last frame again where the desktop has lost it.
    void on_event(const SDL_WindowEvent& event);

    void set_cursor(HCURSOR cursor);
    void set_in_front(bool in_front);

private:
    void draw(const RECT& area);

    int zoom_;
    std::unique_ptr<SDL_Window, Closer<SDL_DestroyWindow>> window_;
    Frame frame_;
    HCURSOR cursor_{};
    std::map<SDL_SystemCursor, std::unique_ptr<SDL_Cursor, Closer<SDL_FreeCursor>>> cursors_;
};

} // namespace platform

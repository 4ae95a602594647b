#pragma once

#include "platform/host/host.h"
#include "platform/storage/internal/descriptor.h"

#include <SDL.h>

namespace platform {

/// SDL's event queue, with a cheaper sleep than SDL's own. That one asks the X server for news
/// some twenty times per wait, which under a 10 ms timer is most of what an idle program does.
class SdlEvents {
public:
    SdlEvents();

    /// From now on, sleeps on the window's connection to the X server, if it has one.
    void watch(SDL_Window* window);

    /// Call this after talking to the desktop: events may have been read along with its replies,
    /// and those no longer show on the connection.
    void look_again() { next_look_ = {}; }

    /// It may give up before the time is over.
    std::optional<SDL_Event> wait(Milliseconds limit);

    /// For any thread.
    void push(SDL_EventType type) const;

private:
    bool sleep(Milliseconds limit) const;

    Descriptor doorbell_;
    std::optional<int> connection_;
    std::chrono::steady_clock::time_point next_look_;
};

} // namespace platform

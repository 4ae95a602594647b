/*
 * Waits for desktop events by polling the X connection together with an eventfd, and asks SDL only
 * when one of them stirs or a look is due. Without an X11 window or an eventfd, SDL's own timed
 * wait does the work.
 */
#include "platform/desktop/sdl_events.h"

#include <SDL_syswm.h>

#include <iterator>
#include <poll.h>
#include <sys/eventfd.h>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// SDL has chores that no X event announces, such as a delayed change of focus.
constexpr Milliseconds time_between_looks{200};

} // namespace

// Non-blocking, since sleep reads it even when only the X connection woke it.
SdlEvents::SdlEvents() : doorbell_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void SdlEvents::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the rest.
    SDL_GetVersion(&info.version);
    if (doorbell_ && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        connection_ = ConnectionNumber(info.info.x11.display);
}

std::optional<SDL_Event> SdlEvents::wait(Milliseconds limit) {
    SDL_Event event;
    if (!connection_) {
        if (SDL_WaitEventTimeout(&event, static_cast<int>(limit.count())) == 1) return event;
        return std::nullopt;
    }
    // A next_look_ in the past skips the sleep, so events already read into SDL's queue do not
    // wait for new traffic.
    if (Clock::now() < next_look_ && !sleep(limit)) return std::nullopt;

    SDL_PumpEvents();
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // One pump may have fetched several events, so the next call looks again before it sleeps.
        look_again();
        return event;
    }
    next_look_ = Clock::now() + time_between_looks;
    return std::nullopt;
}

void SdlEvents::push(SDL_EventType type) const {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
    // An event pushed by a thread does not show on the X connection. Ringing after the push means
    // that the woken thread finds it queued.
    eventfd_write(doorbell_.get(), 1);
}

/// True when there may be an event.
bool SdlEvents::sleep(Milliseconds limit) const {
    pollfd sources[] = {{*connection_, POLLIN}, {doorbell_.get(), POLLIN}};
    // A poll cut short by a signal returns -1, and that counts as a reason to look.
    if (poll(sources, std::size(sources), static_cast<int>(limit.count())) == 0) return false;

    eventfd_t rings = 0;
    eventfd_read(doorbell_.get(), &rings);
    return true;
}

} // namespace platform

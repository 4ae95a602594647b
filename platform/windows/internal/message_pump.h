#pragma once

#include "platform/host/host.h"
#include "platform/windows/messages.h"

#include <deque>
#include <optional>

namespace platform {

struct WindowSystem;

/// Decides what the window thread does next, and is the one place where it sleeps.
class MessagePump {
public:
    explicit MessagePump(WindowSystem& system) : system_(system) {}

    MSG get();
    std::optional<MSG> peek();

    /// One round of get(). It gives no message when it did something else, such as handing input
    /// to the shell, so that the shell's own loops can see whether they are done.
    std::optional<MSG> step();

    /// Routes one piece of the user's input. False when there was none.
    bool route_input();

    /// Brings the screen up to date, then sleeps until there is input or the time is up.
    /// True when input has come; it is not routed yet.
    bool listen(std::optional<Milliseconds> limit);
    const std::deque<InputEvent>& unrouted_input() const { return input_; }

private:
    std::optional<MSG> next_paint() const;

    WindowSystem& system_;
    // Input is routed piece by piece, when all that came before has been handled, so that it goes
    // to whatever is in front by then.
    std::deque<InputEvent> input_;
};

} // namespace platform

#include "platform/windows/internal/message_pump.h"

#include "platform/windows/internal/message_queue.h"
#include "platform/windows/internal/window_system.h"

namespace platform {
namespace {

std::optional<MSG> take_posted() {
    return MessageQueue::of_this_thread().take();
}

bool run_delegated_task() {
    return Switchboard::instance().run_delegated_task();
}

} // namespace

MSG MessagePump::get() {
    for (;;)
        if (const auto message = step()) return *message;
}

std::optional<MSG> MessagePump::peek() {
    do {
        if (const auto message = take_posted()) return message;
    } while (run_delegated_task() || route_input() || (!next_paint() && listen(Milliseconds{0})));

    if (const auto message = next_paint()) return message;
    return system_.timers.take_due();
}

std::optional<MSG> MessagePump::step() {
    if (run_delegated_task()) return std::nullopt;
    if (const auto message = take_posted()) return message;
    if (route_input()) return std::nullopt;
    if (const auto message = next_paint()) return message;

    // The host is asked even when a timer is due, or a busy timer would lock the user out.
    if (listen(system_.timers.time_to_next())) return std::nullopt;
    if (const auto message = take_posted()) return message;
    return system_.timers.take_due();
}

bool MessagePump::route_input() {
    if (input_.empty()) return system_.shell->go_on_closing();

    const InputEvent event = std::move(input_.front());
    input_.pop_front();
    system_.shell->route(event);
    return true;
}

bool MessagePump::listen(std::optional<Milliseconds> limit) {
    system_.shell->present();
    auto event = system_.host.wait(limit);
    if (event) input_.push_back(std::move(*event));
    return event.has_value();
}

std::optional<MSG> MessagePump::next_paint() const {
    for (const Window& window : system_.windows.all())
        if (window.needs_paint()) return MSG{window.handle, WM_PAINT};
    return std::nullopt;
}

} // namespace platform

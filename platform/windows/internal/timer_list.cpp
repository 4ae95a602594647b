#include "platform/windows/internal/timer_list.h"

#include <algorithm>

namespace platform {

using namespace std::chrono_literals;

void TimerList::set(HWND window, WPARAM id, Milliseconds interval) {
    remove(window, id);
    interval = std::max(interval, 1ms);
    timers_.push_back({window, id, interval, clock_.now() + interval});
}

bool TimerList::remove(HWND window, WPARAM id) {
    const auto matches = [&](const Timer& timer) {
        return timer.window == window && timer.id == id;
    };
    return std::erase_if(timers_, matches) > 0;
}

void TimerList::remove_all(HWND window) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<Milliseconds> TimerList::time_to_next() const {
    if (timers_.empty()) return std::nullopt;
    return std::max(std::ranges::min(timers_, {}, &Timer::due).due - clock_.now(), 0ms);
}

std::optional<MSG> TimerList::take_due() {
    const auto now = clock_.now();
    const auto timer = std::ranges::min_element(timers_, {}, &Timer::due);
    if (timer == timers_.end() || timer->due > now) return std::nullopt;

    // A late tick does not shift the beat; those that were missed altogether are skipped.
    timer->due = now + timer->interval - (now - timer->due) % timer->interval;
    return MSG{timer->window, WM_TIMER, timer->id};
}

} // namespace platform

#include "tests/support/memory_host.h"

#include "platform/windows/internal/message_queue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

using namespace platform;
using namespace std::chrono_literals;

void MemoryHost::queue(const InputEvent& event) {
    input_.push_back(event);
}

void MemoryHost::advance(Milliseconds time) {
    let_other_threads_rest();
    do {
        // Whoever feeds a speaker must get a turn before it has run dry.
        const Milliseconds step = sound_.has_open_speaker() ? std::min(time, 100ms) : time;
        time -= step;
        now_ = now() + step;
        sound_.play_for(step);
        let_other_threads_rest();
    } while (time > 0ms);
}

void MemoryHost::let_other_threads_rest() {
    // A thread that has handed this one a task cannot rest before the task has run.
    for (auto waited = 0ms; !woken_ && waited < 30s; waited += 5ms)
        if (MessageQueue::wait_for_other_threads(5ms)) return;
    EXPECT_TRUE(woken_) << "a thread does not come back to its message loop";
}

std::optional<InputEvent> MemoryHost::wait(std::optional<Milliseconds> limit) {
    if (input_.empty() && !woken_.exchange(false) && limit != 0ms) {
        if (!on_idle_) return CloseEvent{};
        on_idle_(limit);
    }
    if (input_.empty()) return std::nullopt;

    InputEvent event = std::move(input_.front());
    input_.pop_front();
    return event;
}

void MemoryHost::present(const Frame& frame, const RECT& changed) {
    size_ = frame.size;
    pixels_.resize(frame.pixels.size());
    // Only what is said to have changed, so that a change left unreported shows in the tests.
    for (int y = changed.top; y < changed.bottom; ++y) {
        const int start = y * size_.cx + changed.left;
        std::ranges::copy(frame.pixels.subspan(start, changed.width()), pixels_.begin() + start);
    }
    last_change_ = changed;
    ++present_count_;
}

} // namespace test

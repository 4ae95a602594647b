#include "platform/windows/internal/switchboard.h"

#include "platform/windows/internal/message_queue.h"

#include <algorithm>

namespace platform {

Switchboard& Switchboard::instance() {
    static Switchboard switchboard;
    return switchboard;
}

Host* Switchboard::host() const {
    const std::scoped_lock lock(mutex_);
    return host_;
}

HWND Switchboard::foreground() const {
    const std::scoped_lock lock(mutex_);
    return foreground_;
}

std::vector<WindowIdentity> Switchboard::windows() const {
    const std::scoped_lock lock(mutex_);
    return windows_;
}

bool Switchboard::post(const MSG& message) {
    // Posting under the lock keeps a message from slipping in behind its window's removal.
    const std::scoped_lock lock(mutex_);
    return std::ranges::count(windows_, message.hwnd, &WindowIdentity::handle) > 0 &&
           MessageQueue::post(window_thread_, message);
}

bool Switchboard::delegate(const std::function<void()>& task, Milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!host_) return false;

    Errand errand{task};
    errands_.push_back(&errand);
    host_->wake();

    const auto settled = [&] { return errand.stage != Errand::Stage::waiting || !host_; };
    errand_moved_.wait_for(lock, patience, settled);

    if (errand.stage == Errand::Stage::waiting) {
        std::erase(errands_, &errand);
        return false;
    }
    errand_moved_.wait(lock, [&] { return errand.stage == Errand::Stage::done; });
    return true;
}

void Switchboard::connect(Host& host) {
    MessageQueue& queue = MessageQueue::of_this_thread();
    queue.set_host(&host);

    const std::scoped_lock lock(mutex_);
    host_ = &host;
    window_thread_ = queue.thread();
}

void Switchboard::disconnect() {
    const std::scoped_lock lock(mutex_);
    host_ = nullptr;
    windows_.clear();
    foreground_ = {};
    errands_.clear();
    errand_moved_.notify_all();

    MessageQueue& queue = MessageQueue::of_this_thread();
    queue.set_host(nullptr);
    queue.drop({});
}

void Switchboard::add_window(const WindowIdentity& window) {
    const std::scoped_lock lock(mutex_);
    windows_.push_back(window);
}

void Switchboard::remove_window(HWND window) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(windows_, [&](const WindowIdentity& known) { return known.handle == window; });
    MessageQueue::of_this_thread().drop({.window = window});
}

void Switchboard::set_foreground(HWND window) {
    const std::scoped_lock lock(mutex_);
    foreground_ = window;
}

bool Switchboard::run_delegated_task() {
    std::unique_lock lock(mutex_);
    if (errands_.empty()) return false;

    Errand& errand = *errands_.front();
    errands_.pop_front();
    errand.stage = Errand::Stage::running;
    lock.unlock();

    errand.task();

    lock.lock();
    errand.stage = Errand::Stage::done;
    errand_moved_.notify_all();
    return true;
}

} // namespace platform

#include "platform/windows/internal/message_queue.h"

#include <algorithm>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

/// Messages are few, so one lock guards every queue.
struct Queues {
    std::mutex mutex;
    std::vector<MessageQueue*> all;
    std::condition_variable came_to_rest;
};

Queues& queues() {
    static Queues instance;
    return instance;
}

} // namespace

bool MessageFilter::admits(const MSG& message) const {
    if (message.message == WM_QUIT) return true;
    if (window != HWND{} && message.hwnd != window) return false;
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

MessageQueue::MessageQueue() : thread_(static_cast<ThreadId>(gettid())) {
    const std::scoped_lock lock(queues().mutex);
    queues().all.push_back(this);
}

MessageQueue::~MessageQueue() {
    const std::scoped_lock lock(queues().mutex);
    std::erase(queues().all, this);
    queues().came_to_rest.notify_all();
}

MessageQueue& MessageQueue::of_this_thread() {
    thread_local MessageQueue queue;
    return queue;
}

bool MessageQueue::post(ThreadId thread, const MSG& message) {
    const MessageQueue* own = &of_this_thread();
    const std::scoped_lock lock(queues().mutex);
    const auto found = std::ranges::find(queues().all, thread, &MessageQueue::thread_);
    if (found == queues().all.end()) return false;

    MessageQueue& queue = **found;
    queue.messages_.push_back(message);
    queue.posted_.notify_one();
    if (queue.host_ && &queue != own) queue.host_->wake();
    return true;
}

bool MessageQueue::wait_for_other_threads(Milliseconds limit) {
    const MessageQueue* own = &of_this_thread();
    std::unique_lock lock(queues().mutex);
    return queues().came_to_rest.wait_for(lock, limit, [own] {
        return std::ranges::all_of(queues().all, [own](const MessageQueue* queue) {
            return queue == own || queue->is_at_rest();
        });
    });
}

std::optional<MSG> MessageQueue::take(const MessageFilter& filter) {
    const std::scoped_lock lock(queues().mutex);
    return extract(filter);
}

MSG MessageQueue::wait_and_take(const MessageFilter& filter) {
    std::unique_lock lock(queues().mutex);
    for (;;) {
        if (const auto message = extract(filter)) return *message;
        posted_.wait(lock);
    }
}

void MessageQueue::drop(const MessageFilter& filter) {
    const std::scoped_lock lock(queues().mutex);
    std::erase_if(messages_, [&](const MSG& message) {
        return filter.is_open() || (message.message != WM_QUIT && filter.admits(message));
    });
}

void MessageQueue::set_host(Host* host) {
    const std::scoped_lock lock(queues().mutex);
    host_ = host;
}

std::optional<MSG> MessageQueue::extract(const MessageFilter& filter) {
    const auto found =
        std::ranges::find_if(messages_, [&](const MSG& message) { return filter.admits(message); });
    handling_ = found != messages_.end();
    if (!handling_) {
        queues().came_to_rest.notify_all();
        return std::nullopt;
    }
    const MSG message = *found;
    messages_.erase(found);
    return message;
}

} // namespace platform

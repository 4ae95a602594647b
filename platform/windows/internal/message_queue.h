#pragma once

#include "platform/host/host.h"
#include "platform/windows/messages.h"

#include <condition_variable>
#include <deque>
#include <optional>

namespace platform {

struct MessageFilter {
    HWND window{};
    UINT first = 0;
    UINT last = 0;

    bool is_open() const { return window == HWND{} && first == 0 && last == 0; }
    bool admits(const MSG& message) const;
};

/// The messages posted to one thread. The static operations are for any thread, the others for
/// the queue's own.
class MessageQueue {
public:
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    static MessageQueue& of_this_thread();
    static bool post(ThreadId thread, const MSG& message);

    /// Waits until every other thread has dealt with all that was posted to it and has come back
    /// for more. False when the time ran out first.
    static bool wait_for_other_threads(Milliseconds limit);

    ThreadId thread() const { return thread_; }

    std::optional<MSG> take(const MessageFilter& filter = {});
    MSG wait_and_take(const MessageFilter& filter);
    void drop(const MessageFilter& filter);

    /// The window thread sleeps in its host, where a post has to wake it. Null ends that.
    void set_host(Host* host);

private:
    MessageQueue();

    std::optional<MSG> extract(const MessageFilter& filter);
    bool is_at_rest() const { return host_ || (messages_.empty() && !handling_); }

    ThreadId thread_;
    std::deque<MSG> messages_;
    std::condition_variable posted_;
    Host* host_ = nullptr;
    bool handling_ = false;
};

} // namespace platform

#pragma once

#include "base/liba/active.h"
#include "base/liba/nocopy.h"
#include "platform/windows/handles.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace liba {

/// Runs active objects on the main thread. Completions travel as messages to a hidden window,
/// whose one window timer also serves every Timer.
class CActiveScheduler : Nocopy {
public:
    CActiveScheduler();
    /// No object may be active any more.
    ~CActiveScheduler();

    /// The application's scheduler.
    static CActiveScheduler& current();

    void set_active(CActive& object);
    /// For any thread.
    bool notify(CActive& object);
    void cancel(CActive& object);
    void process_actives(CActive* object);

    /// Has an active object notified once the tick count reaches `due`.
    void add_timer(CActive& object, std::uint32_t due);
    /// False when the object has been notified already.
    bool remove_timer(CActive& object);
    /// Notifies the timers that are due, and sets the window timer for the next.
    void service_timers();

private:
    struct WaitingTimer {
        CActive* object;
        std::uint32_t due;
    };

    static platform::LRESULT window_proc(platform::HWND window, platform::UINT message,
                                         platform::WPARAM wparam, platform::LPARAM lparam);
    void await_completion(const CActive& object);
    void make_idle(CActive& object);

    std::vector<CActive*> actives_;
    /// Completions that arrived while cancel() waited for another.
    std::deque<CActive*> pending_actives_;
    /// A timer leaves this list when it is notified, so it cannot be notified twice.
    std::vector<WaitingTimer> timers_;
    platform::HWND window_{};
};

} // namespace liba

/*
 * Keeps the list of active objects and runs each one when its completion message reaches the
 * hidden window. set_active() lists an object, notify() posts the message, and window_proc() hands
 * it to process_actives(), which makes the object idle and runs it. cancel() instead takes
 * completions straight from the queue until its own arrives, then runs the others it met. Timers
 * end in the same notify(), so their objects run by the same path.
 */
#include "base/liba/active_scheduler.h"

#include "base/os/application.h"
#include "base/os/fatal_error.h"
#include "platform/windows/messages.h"
#include "platform/windows/tick_count.h"
#include "platform/windows/timers.h"
#include "platform/windows/window.h"

#include <algorithm>

namespace liba {

using namespace platform;

namespace {

constexpr std::u16string_view window_class = u"CActiveSchedulerClass";
constexpr UINT completion_message = WM_USER + 5;
constexpr WPARAM timer_id = 1;
/// A timer this far off gets no window timer; a later pass finds it due.
constexpr std::int32_t far_off_ms = 10'000'000;

} // namespace

CActiveScheduler::CActiveScheduler() {
    RegisterClassW({.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                    .lpfnWndProc = window_proc,
                    .lpszClassName = window_class});
    window_ = CreateWindowExW(window_class, u"CActiveScheduler", WS_POPUP);
}

CActiveScheduler::~CActiveScheduler() {
    if (!actives_.empty())
        os::fatal_error(u"", u"Some active objects still live while scheduler is terminating");
    DestroyWindow(window_);
}

CActiveScheduler& CActiveScheduler::current() {
    return os::Application::get_instance()->get_scheduler();
}

void CActiveScheduler::set_active(CActive& object) {
    if (object.active_)
        os::fatal_error(u"CActiveScheduler::set_active", u"Object is already active");
    object.active_ = true;
    actives_.push_back(&object);
}

bool CActiveScheduler::notify(CActive& object) {
    // Looks only at the atomic flag, since this may be another thread and actives_ belongs to the
    // main one.
    if (!object.active_)
        os::fatal_error(u"CActiveScheduler::notify()", u"Active object is not active");
    return PostMessageW(window_, completion_message, reinterpret_cast<WPARAM>(&object));
}

void CActiveScheduler::process_actives(CActive* object) {
    constexpr std::u16string_view place = u"CActiveScheduler::process_actives()";
    // The list is searched before the pointer is followed, because a stray second completion could
    // outlive its object.
    if (std::ranges::find(actives_, object) == actives_.end())
        os::fatal_error(place, u"Active object is not in active list");
    if (!object->active_) os::fatal_error(place, u"Active object is not marked active");
    // Must precede run(), which may start the next request; set_active() is fatal for an object
    // that is still active.
    make_idle(*object);
    object->run();
}

void CActiveScheduler::cancel(CActive& object) {
    object.DoCancel();
    // An outer cancel() may have taken this completion off the queue already, and waiting for it
    // would not end. Say cancelling A collected B and C, and B's run() now cancels C: C is dropped
    // here, and the outer loop goes on with the rest.
    if (std::erase(pending_actives_, &object) > 0) {
        make_idle(object);
        return;
    }

    await_completion(object);
    make_idle(object);
    while (!pending_actives_.empty()) {
        CActive* pending = pending_actives_.front();
        // Taken off before it runs, as its run() may call cancel() and change this list.
        pending_actives_.pop_front();
        process_actives(pending);
    }
}

void CActiveScheduler::await_completion(const CActive& object) {
    MSG message;
    // The filter leaves input and WM_TIMER in the queue, so service_timers() is not run from here
    // while this waits.
    while (GetMessageW(message, window_, completion_message, completion_message)) {
        auto* completed = reinterpret_cast<CActive*>(message.wParam);
        if (completed == &object) return;
        if (!completed->active_)
            os::fatal_error(u"CActiveScheduler::cancel",
                            u"Object to be added to pending_actives is not marked as active");
        pending_actives_.push_back(completed);
    }
}

void CActiveScheduler::make_idle(CActive& object) {
    object.active_ = false;
    std::erase(actives_, &object);
}

void CActiveScheduler::add_timer(CActive& object, std::uint32_t due) {
    timers_.push_back({&object, due});
    // Notifies at once when `due` has already passed, so the object must be active before it is
    // added.
    service_timers();
}

bool CActiveScheduler::remove_timer(CActive& object) {
    return std::erase_if(timers_, [&](WaitingTimer timer) { return timer.object == &object; }) > 0;
}

void CActiveScheduler::service_timers() {
    // A window timer repeats until it is killed, and with no timer left to wait for, nothing below
    // sets it again.
    KillTimer(window_, timer_id);
    const std::uint32_t now = GetTickCount();
    // As a signed difference, this is right across the tick count's wrap-around.
    const auto time_left = [&](WaitingTimer timer) {
        // With `due` at 50 and `now` at 4294967290, this gives 56 ms.
        return static_cast<std::int32_t>(timer.due - now);
    };

    std::int32_t elapse = far_off_ms;
    // notify() only posts a message, so no run() can change timers_ during the loop.
    for (const WaitingTimer timer : timers_) {
        if (time_left(timer) > 0)
            elapse = std::min(elapse, time_left(timer));
        else
            notify(*timer.object);
    }
    // Uses the same `now` as the loop. With a fresh reading, a timer that came due in between
    // would be erased without being notified.
    std::erase_if(timers_, [&](WaitingTimer timer) { return time_left(timer) <= 0; });
    if (elapse < far_off_ms) SetTimer(window_, timer_id, elapse);
}

LRESULT CActiveScheduler::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == completion_message)
        current().process_actives(reinterpret_cast<CActive*>(wparam));
    if (message == WM_TIMER) current().service_timers();
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace liba

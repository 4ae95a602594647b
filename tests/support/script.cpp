/*
 * Plays the user's part from a queue of steps. The host calls on_idle() when the program has
 * nothing to do, and this runs the front step, which typically queues input events or moves the
 * clock. A step that answers false stays in front and runs again at the next idle moment. Once no
 * steps are left, on_idle() either ends run() or asks what is in front to close.
 */
#include "tests/support/script.h"

#include "platform/text/unicode.h"
#include "platform/windows/window.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace test {

using namespace platform;
using namespace std::chrono_literals;
using Action = PointerEvent::Action;

namespace {

/// The clock moves by no more than this at once, so that other threads keep pace with it.
constexpr Milliseconds time_slice = 10ms;

/// Posted to the thread to end run().
constexpr UINT end_of_script = 0xBFFF;

// Letters share the key of their capital, so u'a' gives 'A'. A character without a key of its own
// gives 0, and then only the character in the event from type() tells what was typed.
int key_that_types(char16_t character) {
    if (character >= u'a' && character <= u'z') return character - u'a' + 'A';
    const bool is_its_own_key = (character >= u'A' && character <= u'Z') ||
                                (character >= u'0' && character <= u'9') || character == u' ';
    return is_its_own_key ? character : 0;
}

} // namespace

Script::Script(MemoryHost& host, const Device& device)
    : host_(host), device_(device), pump_([](const MSG& message) {
          TranslateMessage(message);
          DispatchMessageW(message);
      }) {
    host_.on_idle([this](Limit limit) { on_idle(limit); });
}

Script::~Script() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " of the user's steps never ran";
    // The handler holds a pointer to this script, so it must not stay behind in the host.
    host_.on_idle(nullptr);
}

Script& Script::press(int key, int times) {
    for (int time = 0; time < times; ++time)
        send({KeyEvent{key, true}, KeyEvent{key, false}});
    return *this;
}

Script& Script::hold(int key) {
    return send({KeyEvent{key, true}});
}

Script& Script::release(int key) {
    return send({KeyEvent{key, false}});
}

Script& Script::type(std::u16string_view text) {
    for (const char16_t character : text) {
        const int key = key_that_types(character);
        send({KeyEvent{key, true, character}, KeyEvent{key, false}});
    }
    return *this;
}

Script& Script::compose(std::u16string_view text) {
    return send({TextEvent{std::u16string(text)}});
}

Script& Script::tap(POINT point) {
    return send({PointerEvent{Action::press, point}, PointerEvent{Action::release, point}});
}

Script& Script::double_tap(POINT point) {
    // The second press is an action of its own, so no timing decides whether this is a double tap.
    return tap(point).send(
        {PointerEvent{Action::second_press, point}, PointerEvent{Action::release, point}});
}

Script& Script::tap_and_hold(POINT point) {
    return pen_down(point).wait(600ms).pen_up(point);
}

Script& Script::drag(POINT from, POINT to) {
    // A stop on the way gives the program two moves: from {0, 0} to {10, 20} the pen passes {5,
    // 10}.
    const POINT halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
    return pen_down(from).pen_move(halfway).pen_move(to).pen_up(to);
}

Script& Script::pen_down(POINT point) {
    return send({PointerEvent{Action::press, point}});
}

Script& Script::pen_move(POINT point) {
    return send({PointerEvent{Action::move, point}});
}

Script& Script::pen_up(POINT point) {
    return send({PointerEvent{Action::release, point}});
}

Script& Script::choose(std::u16string_view caption) {
    // The step keeps its own copy of the caption, since the caller's text may be gone by the time
    // it runs.
    return add([this, caption = std::u16string(caption)](Limit) { return try_to_choose(caption); });
}

Script& Script::tap_ok() {
    return then([this] {
        // Looked up when the step runs, as the message box may not be open yet when the script is
        // written. A failed assertion leaves only this action, and the script goes on.
        const ShellView shell = device_.shell_view();
        const auto button =
            shell.message_box ? shell.message_box->ok_button : shell.title_bar.ok_button;
        ASSERT_TRUE(button) << "there is no OK button";
        tap_now(*button);
    });
}

Script& Script::rotate() {
    return send({RotateEvent{}});
}

Script& Script::request_close() {
    return send({CloseEvent{}});
}

Script& Script::wait(Milliseconds time) {
    return add([this, time](Limit limit) mutable {
        // Stops at the next timer if that comes sooner than the slice. With no timer due, a wait
        // of 25 ms runs as 10, 10 and 5, and `time` carries the rest from one run to the next.
        const auto step = std::min({time, time_slice, limit.value_or(time)});
        host_.advance(step);
        time -= step;
        return time <= 0ms;
    });
}

Script& Script::wait_until(std::function<bool()> condition) {
    using Clock = std::chrono::steady_clock;
    return add([this, condition = std::move(condition),
                deadline = std::optional<Clock::time_point>()](Limit limit) mutable {
        if (condition()) return true;
        // The deadline is in real time and starts when the condition is first found false, not
        // when the step is added.
        if (!deadline) deadline = Clock::now() + longest_wait;
        if (Clock::now() > *deadline) {
            ADD_FAILURE() << "what the user waits for does not happen";
            // This step is already out of the queue while it runs, so clearing does not destroy
            // it. The destructor then finds no leftover steps to report.
            steps_.clear();
            return true;
        }
        // Real time has to pass as well, for work on other threads that the host's clock does not
        // drive.
        std::this_thread::sleep_for(200us);
        host_.advance(std::min(time_slice, limit.value_or(time_slice)));
        return false;
    });
}

Script& Script::then(std::function<void()> action) {
    return add([action = std::move(action)](Limit) {
        action();
        return true;
    });
}

void Script::run() {
    for (MSG message;; pump_(message)) {
        // True only while this very loop waits for a message. It is false while a message is
        // pumped, so an idle moment in a modal loop opened from there is not taken for the end of
        // the script.
        waiting_in_run_ = true;
        const bool goes_on = GetMessageW(message);
        waiting_in_run_ = false;
        if (!goes_on || message.message == end_of_script) return;
    }
}

Script& Script::add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::send(std::vector<InputEvent> events) {
    // The events go in as one step. The host hands out all queued input before it is idle again,
    // so the program has taken them before the next step runs.
    return then([this, events = std::move(events)] {
        for (const InputEvent& event : events)
            host_.queue(event);
    });
}

void Script::tap_now(const RECT& area) {
    host_.queue(PointerEvent{Action::press, centre(area)});
    host_.queue(PointerEvent{Action::release, centre(area)});
}

/// False when it had to scroll first.
bool Script::try_to_choose(std::u16string_view caption) {
    const ShellView shell = device_.shell_view();
    if (shell.popups.empty()) {
        const auto& buttons = shell.menu_bar.buttons;
        const auto button = std::ranges::find(buttons, caption, &BarButtonView::caption);
        if (button != buttons.end())
            tap_now(button->area);
        else
            ADD_FAILURE() << "the bar has no button \"" << to_utf8(caption) << '"';
        return true;
    }

    // Only the last pop-up in the list is searched, even if those before it have such an entry.
    const PopupView& popup = shell.popups.back();
    const auto row = std::ranges::find(popup.rows, caption, &MenuRowView::caption);
    if (row == popup.rows.end()) {
        ADD_FAILURE() << "the menu has no entry \"" << to_utf8(caption) << '"';
        // The step counts as done even though it failed, as trying again at every idle moment
        // might never end.
        return true;
    }
    const RECT& sight = popup.rows_area;
    if (sight.contains(centre(row->area))) {
        tap_now(row->area);
        return true;
    }
    // The entry is scrolled out of sight, so this taps the strip between the edge of the pop-up
    // and its rows, above or below depending on where the entry lies. The next try reads the
    // pop-up afresh.
    tap_now(row->area.top < sight.top
                ? RECT{sight.left, popup.area.top, sight.right, sight.top}
                : RECT{sight.left, sight.bottom, sight.right, popup.area.bottom});
    return false;
}

void Script::on_idle(Limit limit) {
    if (steps_.empty()) {
        if (!waiting_in_run_) return get_out_of_modal_loop();
        PostThreadMessageW(GetCurrentThreadId(), end_of_script);
        return;
    }
    requests_to_close_ = 0;

    // A step may open a modal loop, in which the steps after it run.
    Step step = std::move(steps_.front());
    // Taken out before it runs, or an idle moment in a modal loop that it opens would run the same
    // step again.
    steps_.pop_front();
    // While the step runs, run() is not the loop that waits. Were this left true, running out of
    // steps in a nested modal loop would post the end of the script instead of closing that loop.
    const bool was_waiting_in_run = std::exchange(waiting_in_run_, false);
    if (!step(limit)) steps_.push_front(std::move(step));
    waiting_in_run_ = was_waiting_in_run;
}

void Script::get_out_of_modal_loop() {
    constexpr int patience = 50;
    ran_out_ = true;
    const ShellView shell = device_.shell_view();

    // Counts the requests since a step last ran. The 51st in a row fails the test and posts
    // WM_QUIT, so that a program that will not close cannot hang it.
    if (++requests_to_close_ > patience) {
        ADD_FAILURE() << "the user's steps have run out, and the program will not close";
        PostThreadMessageW(GetCurrentThreadId(), WM_QUIT);
    } else if (shell.message_box || !shell.popups.empty()) {
        // The release comes first in case a step has left the key held, as the press would then
        // pass for the keyboard repeating it.
        host_.queue(KeyEvent{VK_TBACK, false});
        host_.queue(KeyEvent{VK_TBACK, true});
        host_.queue(KeyEvent{VK_TBACK, false});
    } else {
        PostMessageW(GetForegroundWindow(), WM_CLOSE);
        // The wait for a tap-and-hold takes no messages, and ends when the stylus lifts.
        host_.queue(PointerEvent{Action::release});
    }
}

} // namespace test

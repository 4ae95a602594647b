#pragma once

#include "platform/device.h"
#include "platform/windows/input.h"
#include "platform/windows/messages.h"
#include "tests/support/memory_host.h"

#include <deque>
#include <functional>
#include <string_view>

namespace test {

/// What a user does, step by step. One step runs, on the window thread, each time the program has
/// nothing left to do, however deep in modal loops it is by then:
///
///     device.user().right_soft_key().then([&] { EXPECT_EQ(...); }).choose(u"Exit");
///     form.do_modal();
///
/// Where nothing else runs a message loop, end with run():
///
///     device.user().tap({20, 40}).wait(2s).run();
///
/// When the steps run out while the program is in a modal loop, what is in front is asked to
/// close, and ran_out() tells. Steps that never ran fail the test. Points are on the screen.
class Script {
public:
    using Pump = std::function<void(const platform::MSG&)>;

    Script(MemoryHost& host, const platform::Device& device);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Presses and releases a virtual key.
    Script& press(int key, int times = 1);
    /// Holding a key that is held already is the keyboard repeating it.
    Script& hold(int key);
    Script& release(int key);
    Script& left_soft_key() { return press(platform::VK_TSOFT1); }
    Script& right_soft_key() { return press(platform::VK_TSOFT2); }
    Script& back() { return press(platform::VK_TBACK); }
    /// One key for each character.
    Script& type(std::u16string_view text);
    /// All of the text at once, as an input method's result.
    Script& compose(std::u16string_view text);

    /// Two taps are never taken for a double tap.
    Script& tap(platform::POINT point);
    Script& double_tap(platform::POINT point);
    Script& tap_and_hold(platform::POINT point);
    Script& drag(platform::POINT from, platform::POINT to);
    Script& pen_down(platform::POINT point);
    Script& pen_move(platform::POINT point);
    Script& pen_up(platform::POINT point);

    /// Taps the entry of the open pop-up with this caption or, with none open, the bar's button.
    Script& choose(std::u16string_view caption);
    /// Taps OK in the message box or, with none open, in the title bar.
    Script& tap_ok();

    Script& rotate();
    /// Closes the desktop window.
    Script& request_close();

    /// Moves the clock. Timers fire at their times, and other message loops keep pace.
    Script& wait(platform::Milliseconds time);
    /// Lets time pass, real time too, until the condition holds. After the longest wait it fails
    /// the test and drops the steps after it, which could only wait in vain.
    Script& wait_until(std::function<bool()> condition);
    /// Runs a check, or anything else. Steps that it adds come after all others.
    Script& then(std::function<void()> action);

    /// Pumps messages until every step has run and the program is idle.
    void run();
    /// What run() does with a message, in place of translating and dispatching it.
    void set_pump(Pump pump) { pump_ = std::move(pump); }

    bool ran_out() const { return ran_out_; }

private:
    using Limit = std::optional<platform::Milliseconds>;
    /// Runs again at every idle moment until it answers true.
    using Step = std::function<bool(Limit)>;

    Script& add(Step step);
    Script& send(std::vector<platform::InputEvent> events);
    void tap_now(const platform::RECT& area);
    bool try_to_choose(std::u16string_view caption);
    void on_idle(Limit limit);
    void get_out_of_modal_loop();

    MemoryHost& host_;
    const platform::Device& device_;
    std::deque<Step> steps_;
    Pump pump_;
    bool waiting_in_run_ = false;
    bool ran_out_ = false;
    int requests_to_close_ = 0; ///< Since the last step.
};

} // namespace test

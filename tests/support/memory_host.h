#pragma once

#include "platform/host/host.h"
#include "tests/support/memory_sound.h"

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

namespace test {

/// A host that neither sleeps nor needs a display. Its clock moves only when it is told to.
class MemoryHost final : public platform::Host {
public:
    /// Called in place of sleeping, with the time until the next timer. It has to make something
    /// happen sooner or later. Without one, the host asks the program to close.
    using IdleHandler = std::function<void(std::optional<platform::Milliseconds> limit)>;

    void on_idle(IdleHandler handler) { on_idle_ = std::move(handler); }
    void queue(const platform::InputEvent& event);

    /// Moves the clock and plays sound, then lets the threads that this sets going come to rest.
    void advance(platform::Milliseconds time);

    platform::Frame frame() const { return {size_, pixels_}; }
    /// What the last present() changed.
    const platform::RECT& last_change() const { return last_change_; }
    int present_count() const { return present_count_; }
    platform::HCURSOR cursor() const { return cursor_; }
    bool is_in_front() const { return in_front_; }
    int keep_awake_count() const { return keep_awake_count_; }
    MemorySound& sound() { return sound_; }

    platform::Milliseconds now() const override { return now_; }
    std::optional<platform::InputEvent> wait(std::optional<platform::Milliseconds> limit) override;
    void wake() override { woken_ = true; }
    void present(const platform::Frame& frame, const platform::RECT& changed) override;
    void set_cursor(platform::HCURSOR cursor) override { cursor_ = cursor; }
    void set_in_front(bool in_front) override { in_front_ = in_front; }
    void keep_awake() override { ++keep_awake_count_; }
    std::unique_ptr<platform::Speaker>
    open_speaker(platform::SoundFormat format,
                 platform::Speaker::ProgressHandler on_progress) override {
        return sound_.open_speaker(format, std::move(on_progress));
    }

private:
    void let_other_threads_rest();

    std::atomic<platform::Milliseconds> now_{};
    std::atomic<bool> woken_ = false;
    IdleHandler on_idle_;
    std::deque<platform::InputEvent> input_;
    platform::SIZE size_;
    std::vector<std::uint32_t> pixels_;
    platform::RECT last_change_;
    int present_count_ = 0;
    platform::HCURSOR cursor_{};
    bool in_front_ = true;
    int keep_awake_count_ = 0;
    MemorySound sound_;
};

} // namespace test

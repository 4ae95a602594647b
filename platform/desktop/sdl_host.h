#pragma once

#include "platform/desktop/sdl_events.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/signal_watcher.h"
#include "platform/host/host.h"

#include <deque>

namespace platform {

/// The device on a desktop. Its window opens with the first frame, so a second start of the
/// program, which shows nothing, leaves no trace. Until then a signal simply ends the process.
class SdlHost final : public Host {
public:
    explicit SdlHost(int zoom);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    /// Without one, the host is good for nothing.
    bool has_display() const { return has_display_; }

    Milliseconds now() const override;
    std::optional<InputEvent> wait(std::optional<Milliseconds> limit) override;
    void wake() override;
    void present(const Frame& frame, const RECT& changed) override;
    void set_cursor(HCURSOR cursor) override;
    void set_in_front(bool in_front) override;
    void keep_awake() override;
    std::unique_ptr<Speaker> open_speaker(SoundFormat format,
                                          Speaker::ProgressHandler on_progress) override;

private:
    void read_input(std::optional<Milliseconds> limit);
    void open_window(SIZE screen);

    int zoom_;
    bool has_display_;
    SdlEvents events_;
    /// One event of the desktop may be several of the device.
    std::deque<InputEvent> input_;
    std::optional<SignalWatcher> signals_;
    std::optional<SdlWindow> window_;
    HCURSOR cursor_{};
    std::optional<Milliseconds> awake_until_;
};

} // namespace platform

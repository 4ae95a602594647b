#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"
#include "platform/host/input_event.h"
#include "platform/host/speaker.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

/// The screen's pixels as 0x00RRGGBB (the top byte means nothing), row after row from the top.
struct Frame {
    SIZE size;
    std::span<const std::uint32_t> pixels;
};

/// What the device runs on. Unless an operation says otherwise, it is for the window thread.
class Host {
public:
    virtual ~Host() = default;

    /// A steady clock. For any thread.
    virtual Milliseconds now() const = 0;

    /// Sleeps until there is input, wake() is called or the time is up. It may return early.
    virtual std::optional<InputEvent> wait(std::optional<Milliseconds> limit) = 0;
    /// Ends the present wait or the next one. For any thread.
    virtual void wake() = 0;

    /// Shows the changed part of a frame. When the size is new, all of it has changed. The pixels
    /// may be read again from wait().
    virtual void present(const Frame& frame, const RECT& changed) = 0;
    virtual void set_cursor(HCURSOR cursor) = 0;
    /// Puts the device in front of the user's other programs, or out of their way.
    virtual void set_in_front(bool in_front) = 0;
    /// Holds off the screen saver for a while.
    virtual void keep_awake() = 0;

    /// Starts a stream of sound, which must end before the host does. Never null. For any thread.
    virtual std::unique_ptr<Speaker> open_speaker(SoundFormat format,
                                                  Speaker::ProgressHandler on_progress) = 0;
};

} // namespace platform

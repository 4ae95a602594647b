#pragma once

#include "platform/graphics/geometry.h"
#include "platform/host/speaker.h"
#include "platform/windows/handles.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

/// A press of a key that is down already is the keyboard repeating it.
struct KeyEvent {
    int key = 0; ///< A virtual key; 0 for one that only types its character.
    bool down = false;
    char16_t character = 0;
};

/// Text that came from an input method and not from one key.
struct TextEvent {
    std::u16string text;
};

struct PointerEvent {
    enum class Action { move, press, second_press, release };

    Action action = Action::move;
    POINT point; ///< On the screen.
};

struct RotateEvent {};
struct CloseEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, RotateEvent, CloseEvent>;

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

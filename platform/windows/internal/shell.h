#pragma once

#include "platform/graphics/color.h"
#include "platform/host/input_event.h"

namespace platform {

/// All that the windows need of the shell, which lies above them.
class Shell {
public:
    virtual ~Shell() = default;

    /// Acts on a piece of the user's input, or posts it to a window.
    virtual void route(const InputEvent& event) = 0;
    /// After a CloseEvent, closes what is in front. False when there is nothing to do.
    virtual bool go_on_closing() = 0;
    virtual bool is_key_down(int key) const = 0;
    /// What the input method finished last.
    virtual std::u16string composed_text() const = 0;

    /// Brings the host's screen up to date.
    virtual void present() = 0;
    virtual SIZE screen() const = 0;
    virtual RECT between_bars() const = 0;
    /// The colour of what nobody has painted.
    virtual Pixel ground() const = 0;
};

} // namespace platform

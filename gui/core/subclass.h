#pragma once

#include "base/liba/nocopy.h"
#include "platform/windows/messages.h"

#include <optional>

namespace tessel {

/// Sees the messages of a window before the window's own procedure does. Any number can watch one
/// window; each sees every message, the last attached first. A hook may attach, detach and destroy
/// hooks, itself included. One that is attached meanwhile does not see the message in hand.
class ControlSubclass : liba::Nocopy {
public:
    /// The window's answer to a message that a hook claims; nothing lets the message go on.
    using Claim = std::optional<platform::LRESULT>;

    virtual ~ControlSubclass() { detach(); }

    /// Lasts until detach(), or until the window is destroyed.
    void attach(platform::HWND window);
    void detach();
    /// None while not attached.
    platform::HWND get_window() const { return window_; }

    /// When several hooks claim a message, the answer of the one attached first counts.
    virtual Claim on_message(const platform::MSG&) { return std::nullopt; }

private:
    platform::HWND window_{};
};

} // namespace tessel

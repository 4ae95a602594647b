#pragma once

#include "platform/host/host.h"
#include "platform/shell/internal/device_settings.h"
#include "platform/shell/internal/shell_view.h"

#include <memory>

namespace platform {

struct ShellState;
struct WindowSystem;

/// The running device, one at a time. The thread that makes it is the window thread. Every window,
/// class, timer and menu goes with it. End the threads that use it before it ends.
class Device {
public:
    Device(const DeviceSettings& settings, Host& host);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ShellView shell_view() const;

private:
    std::unique_ptr<WindowSystem> windows_;
    std::unique_ptr<ShellState> shell_;
};

} // namespace platform

#pragma once

#include "platform/device_settings.h"
#include "platform/host/host.h"
#include "platform/shell/shell_view.h"

#include <memory>

namespace platform {

struct DeviceState;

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
    std::unique_ptr<DeviceState> state_;
};

/// The running device's host, or null. For any thread.
Host* current_host();

} // namespace platform

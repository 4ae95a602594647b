#include "platform/device.h"

#include "platform/device_state.h"

namespace platform {

Device::Device(const DeviceSettings& settings, Host& host)
    : state_(std::make_unique<DeviceState>(settings, host)) {}

Device::~Device() = default;

ShellView Device::shell_view() const {
    return describe_shell(*state_);
}

Host* current_host() {
    return Switchboard::instance().host();
}

} // namespace platform

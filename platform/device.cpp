/*
 * Builds the window system before the shell state that is constructed from it. Members are
 * destroyed in reverse order, so the shell state goes first.
 */
#include "platform/device.h"

#include "platform/shell/internal/shell_state.h"
#include "platform/windows/internal/window_system.h"

namespace platform {

Device::Device(const DeviceSettings& settings, Host& host)
    : windows_(std::make_unique<WindowSystem>(host)),
      shell_(std::make_unique<ShellState>(settings, *windows_)) {}

// Defined here, where both types are complete, because the unique_ptr members must be able to
// delete them.
Device::~Device() = default;

ShellView Device::shell_view() const {
    return describe_shell(*shell_);
}

} // namespace platform

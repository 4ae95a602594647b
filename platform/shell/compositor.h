#pragma once

#include "platform/graphics/surface.h"
#include "platform/shell/shell_view.h"

namespace platform {

struct DeviceState;

ShellView describe_shell(DeviceState& device);

/// Puts the screen together from the windows' pixels and the shell.
class Compositor {
public:
    explicit Compositor(DeviceState& device) : device_(device) {}

    /// Hands the host what has changed, if anything has. The shell reports no changes: they are
    /// found by comparing its view with the one last shown.
    void present();

private:
    void compose(const RECT& area);

    DeviceState& device_;
    Surface screen_;
    ShellView shown_;
};

} // namespace platform

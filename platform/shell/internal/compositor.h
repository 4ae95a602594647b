#pragma once

#include "platform/graphics/surface.h"
#include "platform/shell/internal/shell_view.h"

namespace platform {

struct ShellState;

ShellView describe_shell(ShellState& shell);

/// Puts the screen together from the windows' pixels and the shell.
class Compositor {
public:
    explicit Compositor(ShellState& shell) : shell_(shell) {}

    /// Hands the host what has changed, if anything has. The shell reports no changes: they are
    /// found by comparing its view with the one last shown.
    void present();

private:
    void compose(const RECT& area);

    ShellState& shell_;
    Surface screen_;
    ShellView shown_;
};

} // namespace platform

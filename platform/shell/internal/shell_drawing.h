#pragma once

#include "platform/shell/internal/painter.h"
#include "platform/shell/internal/shell_view.h"

namespace platform {

/// Draws the shell over the windows.
void draw_shell(const ShellView& view, const Painter& painter);

/// The part of the screen that looks different in the two views.
RECT changed_area(const ShellView& before, const ShellView& after, const Theme& theme);

} // namespace platform

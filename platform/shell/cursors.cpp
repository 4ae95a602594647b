#include "platform/shell/cursors.h"

#include "platform/shell/internal/shell_state.h"

namespace platform {

void SetCursor(HCURSOR cursor) {
    if (ShellState* shell = ShellState::current()) shell->host.set_cursor(cursor);
}

} // namespace platform

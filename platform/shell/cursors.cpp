#include "platform/shell/cursors.h"

#include "platform/device_state.h"

namespace platform {

void SetCursor(HCURSOR cursor) {
    if (DeviceState* device = DeviceState::current()) device->host.set_cursor(cursor);
}

} // namespace platform

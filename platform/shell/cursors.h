#pragma once

#include "platform/graphics/handles.h"

namespace platform {

enum SystemCursor {
    IDC_ARROW = 32512,
    IDC_IBEAM = 32513,
    IDC_WAIT = 32514,
    IDC_SIZENWSE = 32642,
    IDC_SIZENESW = 32643,
    IDC_SIZEWE = 32644,
    IDC_SIZENS = 32645,
    IDC_SIZEALL = 32646,
    IDC_NO = 32648,
    IDC_HAND = 32649,
    IDC_APPSTARTING = 32650,
    IDC_HELP = 32651,
};

/// System cursors are shared and never destroyed. Their handles outlast the device.
constexpr HCURSOR LoadCursorW(SystemCursor cursor) {
    return static_cast<HCURSOR>(cursor);
}

/// With no cursor, the desktop's plain pointer shows.
void SetCursor(HCURSOR cursor);

} // namespace platform

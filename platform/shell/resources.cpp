#include "platform/shell/resources.h"

#include "platform/shell/internal/resource_table.h"
#include "platform/shell/internal/shell_state.h"
#include "platform/text/unicode.h"

namespace platform {

HINSTANCE LoadLibraryExW(std::u16string_view name, DWORD) {
    const ShellState* shell = ShellState::current();
    const bool found =
        shell && shell->kind == DeviceKind::smartphone && to_lower(name) == u"tapres.dll";
    return found ? tapres_library : HINSTANCE{};
}

bool FreeLibrary(HINSTANCE library) {
    return library == tapres_library;
}

// Neither module has an icon or a bitmap that goes by a number, so these three find nothing.

HICON LoadIconW(HINSTANCE, UINT) {
    return {};
}

HBITMAP LoadBitmapW(HINSTANCE, UINT) {
    return {};
}

int CommandBar_AddBitmap(HWND, HINSTANCE, UINT, int, int, int) {
    return -1;
}

} // namespace platform

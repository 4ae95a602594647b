#pragma once

#include "platform/graphics/handles.h"
#include "platform/windows/handles.h"

#include <string_view>

namespace platform {

/// The executable, as WinMain receives it. It carries the menu bars 117 to 121 and 1117 to 1121,
/// and an icon that has a name but no number. It carries no bitmaps.
constexpr HINSTANCE program_instance{1};

constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 2;

/// The one library is a Smartphone's "tapres.dll", which carries the menu bar 18100.
HINSTANCE LoadLibraryExW(std::u16string_view name, DWORD flags);
bool FreeLibrary(HINSTANCE library);

HICON LoadIconW(HINSTANCE module, UINT id);
HBITMAP LoadBitmapW(HINSTANCE module, UINT id);

/// The index of the first image added to the bar; -1 when the module has no such bitmap.
int CommandBar_AddBitmap(HWND bar, HINSTANCE module, UINT id, int count, int width, int height);

} // namespace platform

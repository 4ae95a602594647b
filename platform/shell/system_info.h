#pragma once

#include "platform/windows/handles.h"

#include <string>

namespace platform {

// The wParam of WM_WININICHANGE: the screen has rotated; the input panel has come or gone.
constexpr WPARAM SETTINGCHANGE_RESET = 0x3002;
constexpr WPARAM SPI_SETWORKAREA = 47;
constexpr WPARAM SPI_SETSIPINFO = 224;

enum SystemParameter { SPI_GETPLATFORMTYPE = 257 };

/// "SmartPhone" or "PocketPC"; empty without a device.
std::u16string SystemParametersInfoW(SystemParameter parameter);

struct OSVERSIONINFOW {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
};

OSVERSIONINFOW GetVersionExW();

/// Keeps the screen from going dark for a while.
void SystemIdleTimerReset();

/// How many devices this process has booted. An answer that is worked out once holds for as long
/// as this number stays the same.
int boot_count();

} // namespace platform

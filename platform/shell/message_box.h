#pragma once

#include "platform/windows/handles.h"

#include <string_view>

namespace platform {

constexpr UINT MB_OK = 0;
/// No message is dispatched while the box shows: for a program that is not fit to go on.
constexpr UINT MB_SYSTEMMODAL = 0x1000;

/// Writes the text to standard error, shows it until the user dismisses it, and answers IDOK.
/// For any thread. It only writes when there is no device, and when the window thread does not
/// come round to it within two seconds, since that thread may be waiting for the caller.
int MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type);

} // namespace platform

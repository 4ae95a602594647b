#pragma once

#include "platform/windows/handles.h"

#include <string_view>

/// The program, which the device runs once it has booted. Its answer is the exit status.
int WinMain(platform::HINSTANCE instance, std::u16string_view command_line);

#pragma once

#include <cstdint>

namespace platform {

// A handle is a number that is never given out twice, so a stale one makes a call fail.
// The value-initialised handle, such as `HWND{}`, stands for none.
enum class HWND : std::uintptr_t {};
enum class HINSTANCE : std::uintptr_t {};
enum class HMENU : std::uintptr_t {};
enum class HICON : std::uintptr_t {};

using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

} // namespace platform

#pragma once

#include <string_view>

namespace os {

/// Reports a broken invariant in the log and in a message box, then ends the process at once
/// with status 1. For any thread.
[[noreturn]] void fatal_error(std::u16string_view place, std::u16string_view message);

} // namespace os

#pragma once

#include "base/liba/text_stream.h"

#include <string_view>

namespace os {

/// The registry key of the program's diagnostic switches.
constexpr std::u16string_view switches_key = u"HKEY_CURRENT_USER\\Software\\LUMO";

/// The diagnostic log, for any thread: `os::log() << "count=" << count << "\n"`.
/// Each call looks at the registry switch "Log". When that turns on, the file
/// "%app_full_name%.txt" is started anew; while it is off, the text goes nowhere.
liba::TextOStream& log();

} // namespace os

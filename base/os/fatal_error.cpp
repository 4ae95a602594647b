#include "base/os/fatal_error.h"

#include "base/os/log.h"
#include "platform/shell/message_box.h"
#include "platform/windows/window.h"

#include <cstdlib>

namespace os {

void fatal_error(std::u16string_view place, std::u16string_view message) {
    log() << "Gluck: " << message << " @ " << place << "\n";
    log().flush();
    platform::MessageBoxW(platform::GetForegroundWindow(), message, place,
                          platform::MB_OK | platform::MB_SYSTEMMODAL);
    std::_Exit(EXIT_FAILURE);
}

} // namespace os

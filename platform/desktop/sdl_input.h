#pragma once

#include "platform/host/host.h"

#include <SDL.h>
#include <vector>

namespace platform {

/// What a desktop event means to the device, if anything. A key press takes the character that
/// it typed out of SDL's queue.
std::vector<InputEvent> translate_input(const SDL_Event& event, int zoom);

} // namespace platform

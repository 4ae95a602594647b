#pragma once

#include "platform/host/speaker.h"

#include <memory>

namespace platform {

/// A speaker on the desktop's sound card. Without one, it plays silently by the wall clock.
std::unique_ptr<Speaker> open_sdl_speaker(SoundFormat format, Speaker::ProgressHandler on_progress);

} // namespace platform

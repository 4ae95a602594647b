#pragma once

namespace platform {

/// Puts a short piece for music box into My Documents, so that a new device has something to try.
void write_first_tune();

} // namespace platform

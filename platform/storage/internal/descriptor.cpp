/*
 * Closes the descriptor unless it is negative, as after a move.
 */
#include "platform/storage/internal/descriptor.h"

#include <unistd.h>

namespace platform {

Descriptor::~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
}

} // namespace platform

#pragma once

#include "platform/graphics/device_context.h"

namespace tessel {

/// A memory device context with one bitmap selected into it, for as long as it lives.
class HDCSelector {
public:
    /// Without a bitmap there is no context. A stale bitmap is a fatal error.
    explicit HDCSelector(platform::HBITMAP bitmap);

    platform::HDC get_dc() const { return dc_.get(); }

private:
    platform::OwnedDC dc_;
    platform::Selection<platform::HBITMAP> selection_;
};

} // namespace tessel

#pragma once

#include "platform/graphics/handles.h"

#include <string>
#include <tuple>

namespace tessel {

struct FontKey {
    int scale = 1;
    std::u16string description;

    friend bool operator<(const FontKey& a, const FontKey& b) {
        return std::tie(a.scale, a.description) < std::tie(b.scale, b.description);
    }
};

/// The system font for one description at one scale.
class FontRep {
public:
    explicit FontRep(const FontKey& key);

    /// None when the description lacks one of its numbers or the system refused it.
    platform::HFONT get_handle() const { return font_.get(); }

private:
    platform::OwnedFont font_;
};

} // namespace tessel

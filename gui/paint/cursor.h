#pragma once

#include "platform/shell/cursors.h"

#include <string_view>

namespace tessel {

/// One of the system's cursors, or none, which shows the arrow.
class Cursor {
public:
    /// Takes the cursor with this exact name, such as "HAND". For any other text it holds none
    /// and answers false.
    bool parse(std::u16string_view name);

    /// Makes this the cursor that the user sees.
    void apply() const;

    friend bool operator==(Cursor, Cursor) = default;

private:
    platform::HCURSOR handle_{};
};

} // namespace tessel

#pragma once

#include "platform/storage/internal/descriptor.h"

#include <chrono>
#include <string_view>

namespace platform {

/// A lock shared by one user's processes on one store. It is released with the object, and when
/// its holder is killed.
class NamedMutex {
public:
    /// Makes or opens the mutex without taking it.
    explicit NamedMutex(std::u16string_view name);

    /// False when it could not be made.
    bool is_valid() const { return static_cast<bool>(file_); }

    /// Takes the mutex, waiting while another holds it. False when patience ran out first.
    [[nodiscard]] bool lock(std::chrono::milliseconds patience);

private:
    Descriptor file_;
};

} // namespace platform

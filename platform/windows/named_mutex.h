#pragma once

#include "platform/storage/descriptor.h"

#include <string_view>

namespace platform {

/// A lock shared by one user's processes on one store. It is released with the object, and when
/// its holder is killed. Making one is also what lets those processes see this one's windows.
class NamedMutex {
public:
    /// Makes or opens the mutex without taking it.
    explicit NamedMutex(std::u16string_view name);

    /// False when it could not be made.
    bool is_valid() const { return static_cast<bool>(file_); }

    /// Takes the mutex, waiting for as long as another holds it.
    void lock();

private:
    Descriptor file_;
};

} // namespace platform

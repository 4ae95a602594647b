#pragma once

namespace platform {

/// Lets a std::unique_ptr own a C library's handle: `std::unique_ptr<DIR, Closer<closedir>>`.
template <auto close>
struct Closer {
    void operator()(auto* handle) const { close(handle); }
};

} // namespace platform

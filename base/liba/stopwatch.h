#pragma once

#include <cstdint>

namespace liba {

/// Measures the time since its construction, to the millisecond.
class Stopwatch {
public:
    Stopwatch();

    /// In seconds.
    double elapsed() const;

private:
    std::uint32_t start_;
};

extern const Stopwatch program_stopwatch;

double seconds_since_start();

} // namespace liba

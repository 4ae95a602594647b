#include "base/liba/stopwatch.h"

#include "platform/windows/tick_count.h"

namespace liba {

const Stopwatch program_stopwatch;

Stopwatch::Stopwatch() : start_(platform::GetTickCount()) {}

double Stopwatch::elapsed() const {
    return (platform::GetTickCount() - start_) * 0.001;
}

double seconds_since_start() {
    return program_stopwatch.elapsed();
}

} // namespace liba

#include "base/os/date_time.h"

#include <chrono>
#include <limits>

namespace os {

void DateTime::set(std::uint64_t time) {
    namespace chrono = std::chrono;
    constexpr std::uint64_t units_per_millisecond = 10'000;
    constexpr chrono::sys_days epoch = chrono::year(1601) / 1 / 1;

    file_time = time;
    if (time > std::numeric_limits<std::int64_t>::max()) return;

    const auto moment = epoch + chrono::milliseconds(time / units_per_millisecond);
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
    day_of_week = static_cast<int>(chrono::weekday(midnight).c_encoding());
    hour = static_cast<int>(clock.hours().count());
    minute = static_cast<int>(clock.minutes().count());
    second = static_cast<int>(clock.seconds().count());
    millisecond = static_cast<int>(clock.subseconds().count());
}

} // namespace os

#pragma once

#include <cstdint>

namespace os {

/// A moment, both as a file time and as a calendar and a clock show it.
struct DateTime {
    /// Past the year 30827 only `file_time` changes.
    void set(std::uint64_t time);

    std::uint64_t file_time = 0; ///< Units of 100 ns since the start of 1601.
    int year = 1601;
    int month = 1;
    int day = 1;
    int day_of_week = 1; ///< Sunday is 0.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

} // namespace os

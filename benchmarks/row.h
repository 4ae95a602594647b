#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The benchmarks print one table. Each file in rows/ adds its rows while the program starts:
//
//     const bool added = add_row({.what = "...", .against = "...", .limit = 1.5, .run = ...});
namespace bench {

struct Result {
    double figure = 0;
    /// What the figure is held against, measured in the same run.
    std::optional<double> reference;
    std::string note;
};

struct Row {
    std::string what;
    /// What the reference is.
    std::string against;
    std::string unit = "ms";
    /// For the ratio to the reference or, without one, for the figure itself.
    double limit = 0;
    std::function<Result()> run;
};

bool add_row(Row row);

/// The smallest figure of each measurement. They take turns, so that they meet the same machine.
std::vector<double> best_of(int rounds, const std::vector<std::function<double()>>& measurements);

/// The processor time of this process, and of the commands that the work runs and waits for.
double cpu_milliseconds(const std::function<void()>& work);
double wall_milliseconds(const std::function<void()>& work);

/// With three significant digits, or as many as its whole part has.
std::string format_figure(double figure);

} // namespace bench

/*
 * Registers rows as benchmarks and turns their results into table lines. add_row wraps a row so
 * that Google Benchmark runs it once and carries the finished line as its label. The figures that
 * count are measured inside the row, for which best_of and the two clocks are meant.
 */
#include "benchmarks/row.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <sys/resource.h>

namespace bench {
namespace {

std::string format_row(const Row& row, const Result& result) {
    // With a reference the limit is on the ratio: 90 ms against 100 ms is judged as 0.9. Without
    // one it is on the figure.
    const double judged = result.reference ? result.figure / *result.reference : result.figure;
    std::ostringstream line;
    line << "| " << row.what << " | " << format_figure(result.figure) << ' ' << row.unit << " | ";
    if (result.reference)
        line << format_figure(*result.reference) << ' ' << row.unit << ", " << row.against << " | "
             << format_figure(judged) << " | " << row.limit;
    else
        line << "| | " << row.limit << ' ' << row.unit;
    line << (judged <= row.limit ? "" : " **missed**") << " | " << result.note << " |";
    return line.str();
}

double cpu_time_of(int who) {
    rusage usage{};
    getrusage(who, &usage);
    // Seconds and microseconds both become milliseconds: 2 s and 500000 us give 2500.
    return 1e3 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-3 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

} // namespace

bool add_row(Row row) {
    // Copied before the row is moved into the lambda.
    const std::string name = row.what;
    const auto run = [row = std::move(row)](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state)
            state.SetLabel(format_row(row, row.run()));
    };
    // One iteration is enough, since a row can repeat its own measurements.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
    return true;
}

std::vector<double> best_of(int rounds, const std::vector<std::function<double()>>& measurements) {
    // Infinity gives way to the first figure; with no rounds it would remain.
    std::vector<double> best(measurements.size(), INFINITY);
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < best.size(); ++i)
            best[i] = std::min(best[i], measurements[i]());
    return best;
}

double cpu_milliseconds(const std::function<void()>& work) {
    const auto so_far = [] { return cpu_time_of(RUSAGE_SELF) + cpu_time_of(RUSAGE_CHILDREN); };
    const double before = so_far();
    work();
    return so_far() - before;
}

double wall_milliseconds(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    const auto before = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - before).count();
}

std::string format_figure(double figure) {
    std::ostringstream text;
    // 0.5 prints as 0.500, 5 as 5.00, 50 as 50.0 and 500 as 500.
    text << std::fixed
         << std::setprecision(figure < 1     ? 3
                              : figure < 10  ? 2
                              : figure < 100 ? 1
                                             : 0)
         << figure;
    return text.str();
}

} // namespace bench

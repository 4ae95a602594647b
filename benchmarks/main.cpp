/*
 * Runs the rows that were registered before main and prints them as one table. A missed limit
 * shows only in its row; the exit code is 2 for unknown arguments or when no benchmark ran.
 */
#include <benchmark/benchmark.h>
#include <iostream>

namespace {

/// Prints a Markdown table. Each row has put its line into its label.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        std::cout << "| what | measured | reference | ratio | limit | |\n"
                     "|---|---|---|---|---|---|\n";
        // False would keep the benchmarks from running.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            std::cout << run.report_label << std::endl;
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    TableReporter table;
    return benchmark::RunSpecifiedBenchmarks(&table) > 0 ? 0 : 2;
}

// The main() of the bench executables: runs the benchmarks as Google
// Benchmark's own main does, keeps each one's counters (the medians when it
// repeats), then prints the figures that the executable's rules make of them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>

#include "support/figures.hpp"

namespace {

using vantora::bench::Results;

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log stays plain text.
    explicit CollectingReporter(Results& results)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), results_(results) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            auto& counters = results_[run.run_name.function_name];
            for (const auto& [name, counter] : run.counters) counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    Results& results_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Results results;
    CollectingReporter reporter(results);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << '\n';
    for (const auto& rule : vantora::bench::figureRules())
        for (const auto& figure : rule(results)) vantora::bench::print(figure, std::cout);
    return 0;
}

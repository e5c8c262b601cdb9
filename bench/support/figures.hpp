// A figure of a benchmark against its floor, printed on one line that
// scripts/bench gathers into the summary table:
//   FIGURE | what | value | floor: what, value | ratio | goal | met
// A goal is either a ratio to the floor or an excess over it.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vantora::bench {

enum class Goal {
    RatioAtMost,   // value / floor ≤ limit
    ExcessAtMost,  // value − floor ≤ limit, in the figure's unit
};

struct Figure {
    std::string name;
    double value = 0;
    std::string floorName;
    double floor = 0;
    std::string unit;
    Goal goal = Goal::RatioAtMost;
    double limit = 0;
};

bool met(const Figure& figure);
void print(const Figure& figure, std::ostream& out);

// The counters of each benchmark that ran, by the benchmark's function name:
// the medians over its repetitions when it repeats.
using Counters = std::map<std::string, double>;
using Results = std::map<std::string, Counters>;

// Turns the results of a bench executable into its figures; a rule whose
// benchmarks did not run (a --benchmark_filter) gives none.
using FigureRule = std::function<std::vector<Figure>(const Results&)>;

// Registers a rule at static initialization, as BENCHMARK() registers benchmarks.
struct RegisterFigures {
    explicit RegisterFigures(FigureRule rule);
};
const std::vector<FigureRule>& figureRules();

// The counter of a benchmark, or nullptr when that benchmark did not run.
const double* counter(const Results& results, const std::string& benchmark,
                      const std::string& name);

}  // namespace vantora::bench

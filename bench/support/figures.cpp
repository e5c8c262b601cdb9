/*
 * Collects the rules that turn benchmark counters into figures, then judges and prints those
 * figures. RegisterFigures objects add rules during static initialization, and figureRules() hands
 * them out in the order they were added. print() asks met() for the verdict that ends its line.
 */
#include "support/figures.hpp"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace vantora::bench {

namespace {

std::vector<FigureRule>& rules() {
    // A local static is built on first use, so a registration from another source file works
    // whatever the initialization order.
    static std::vector<FigureRule> all;
    return all;
}

std::string number(double value) {
    std::ostringstream text;
    const double magnitude = std::fabs(value);
    // Larger values get fewer decimals: 123.456 prints as 123.5, 12.346 as 12.35 and 0.0123 as
    // 0.012.
    text << std::fixed << std::setprecision(magnitude >= 100 ? 1 : magnitude >= 1 ? 2 : 3) << value;
    return text.str();
}

}  // namespace

RegisterFigures::RegisterFigures(FigureRule rule) { rules().push_back(std::move(rule)); }

const std::vector<FigureRule>& figureRules() { return rules(); }

bool met(const Figure& f) {
    if (f.goal == Goal::ExcessAtMost) return f.value - f.floor <= f.limit;
    // A ratio needs a positive floor: 3 against 2 meets a limit of 1.5, while a floor of 0 counts
    // as not met.
    return f.floor > 0 && f.value / f.floor <= f.limit;
}

void print(const Figure& f, std::ostream& out) {
    const double ratio = f.floor != 0 ? f.value / f.floor : 0;
    out << "FIGURE | " << f.name << " | " << number(f.value) << ' ' << f.unit << " | floor ("
        << f.floorName << ") " << number(f.floor) << ' ' << f.unit << " | ratio " << number(ratio)
        << " | goal ";
    if (f.goal == Goal::ExcessAtMost)
        out << "at most " << number(f.limit) << ' ' << f.unit << " over the floor";
    else
        out << "ratio at most " << number(f.limit);
    out << " | " << (met(f) ? "met" : "NOT MET") << '\n';
}

const double* counter(const Results& results, const std::string& benchmark,
                      const std::string& name) {
    auto run = results.find(benchmark);
    if (run == results.end()) return nullptr;
    auto value = run->second.find(name);
    return value == run->second.end() ? nullptr : &value->second;
}

}  // namespace vantora::bench

#include "stats/stats_text.hpp"

#include <array>
#include <string_view>

#include "base/stat_counters.hpp"
#include "util/number_text.hpp"

namespace vantora {

namespace {

// One value line of a block. The rounds and minutes lines read the same in
// both blocks; the others begin with the block's word ("Last", "Total").
struct ValueLine {
    bool withBlockWord;
    std::string_view label;  // with the space or two spaces before the value
    const StatQuantity* quantity;
    std::string_view unit;
};

// In the order shown: the shoots and sprawls before the exercise times.
constexpr std::array<ValueLine, 16> kValueLines{{
    {false, "Number of Rounds: ", statQuantity("Rounds"), ""},
    {false, "Workout Time: ", statQuantity("Minutes"), " minutes"},
    {true, "Punches:  ", statQuantity("Punches"), ""},
    {true, "Kicks:  ", statQuantity("Kicks"), ""},
    {true, "Elbows:  ", statQuantity("Elbows"), ""},
    {true, "Knees:  ", statQuantity("Knees"), ""},
    {true, "Shoots:  ", statQuantity("Shoots"), ""},
    {true, "Sprawls:  ", statQuantity("Sprawls"), ""},
    {true, "Jumping Jacks Time:  ", statQuantity("JumpingJacksTime"), " seconds"},
    {true, "Crunches Time:  ", statQuantity("CrunchesTime"), " seconds"},
    {true, "Plank Time:  ", statQuantity("PlankTime"), " seconds"},
    {true, "Push Ups Time:  ", statQuantity("PushUpsTime"), " seconds"},
    {true, "Jumping Squats Time:  ", statQuantity("JumpingSquatsTime"), " seconds"},
    {true, "Side Bridge Time:  ", statQuantity("SideBridgeTime"), " seconds"},
    {true, "Leg Raises Time:  ", statQuantity("LegRaisesTime"), " seconds"},
    {true, "Lunges Time:  ", statQuantity("LungesTime"), " seconds"},
}};

using CounterOf = double AppState::*StatQuantity::*;

// A title, a rule under it, then the value lines; the two blocks stand two
// empty positions apart.
struct Block {
    std::string_view title;
    std::string_view rule;
    std::string_view word;
    CounterOf counter;
    int firstPosition;
};

constexpr std::array<Block, 2> kBlocks{{
    {"Last Workout", "------------------", "Last", &StatQuantity::last, 1},
    {"Cumulative Totals", "----------------------------", "Total", &StatQuantity::total, 21},
}};

std::string valueText(const AppState& st, const Block& block, const ValueLine& line) {
    std::string text;
    if (line.withBlockWord) text.append(block.word).append(" ");
    const double value = st.*(line.quantity->*block.counter);
    return text.append(line.label).append(platform::numberToText(value)).append(line.unit);
}

}  // namespace

std::vector<StatsLine> statsLines(const AppState& st) {
    std::vector<StatsLine> lines;
    for (const Block& block : kBlocks) {
        int position = block.firstPosition;
        lines.push_back({statsLineY(position++), std::string(block.title)});
        lines.push_back({statsLineY(position++), std::string(block.rule)});
        for (const ValueLine& line : kValueLines)
            lines.push_back({statsLineY(position++), valueText(st, block, line)});
    }
    return lines;
}

}  // namespace vantora

// One workout in the training log: when it started (the local date and time
// with the offset from UTC, ISO 8601), how long was trained, the rounds
// done, the workout's name, and each quantity the statistics screen counts
// for a workout. The columns derive from the statistics table, so a new
// quantity is a new column.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/stat_counters.hpp"

namespace vantora {

// The statistics a row holds: every quantity but the rounds and the minutes,
// which the row holds in its own columns (rounds done, seconds trained).
inline constexpr std::size_t kLoggedQuantityOffset = 2;
inline constexpr std::size_t kLoggedQuantities = kStatQuantities.size() - kLoggedQuantityOffset;

struct HistoryRow {
    std::string start;  // "2027-01-02T06:30:05+01:00"
    double seconds = 0;
    double rounds = 0;
    std::string workout;
    std::array<double, kLoggedQuantities> amounts{};

    bool operator==(const HistoryRow&) const = default;
};

// The quantity of the statistics table that amounts[i] holds.
inline const StatQuantity& loggedQuantity(std::size_t i) {
    return kStatQuantities[kLoggedQuantityOffset + i];
}

// The columns, in order: "start", "seconds", "rounds", "workout", then the
// quantities' names ("Punches", …, "Sprawls").
inline constexpr std::size_t kHistoryColumns = 4 + kLoggedQuantities;
std::string_view historyColumnName(std::size_t column);

}  // namespace vantora

// What each called shout adds to the statistics, by its first sound: one
// quantity of kStatQuantities and an amount, typed once.
#pragma once

#include <optional>
#include <string_view>

#include "base/stat_counters.hpp"

namespace vantora {

struct ShoutAmount {
    std::string_view sound;
    const StatQuantity* quantity;
    // A fixed count (punches, kicks …); none for the exercises, which add the
    // length of the call, their first duration divided by the intensity.
    std::optional<double> amount;
};

// The row of a first sound, matched exactly; nullptr for a sound that counts
// nothing (the numbers above four, movement, fencing, reaction time …).
const ShoutAmount* findShoutAmount(std::string_view sound);

}  // namespace vantora

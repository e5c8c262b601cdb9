// The sixteen quantities the app counts, each as a total and as a count for
// the last workout, in the order of the reset routines and the settings file.
#pragma once

#include <array>
#include <string_view>

#include "core/base/app_state.hpp"

namespace vantora {

struct StatQuantity {
    std::string_view name;  // the settings keys are "Total" + name and "Last" + name
    double AppState::*total;
    double AppState::*last;
};

inline constexpr std::array<StatQuantity, 16> kStatQuantities{{
    {"Rounds", &AppState::varTotalRounds, &AppState::varLastRounds},
    {"Minutes", &AppState::varTotalMinutes, &AppState::varLastMinutes},
    {"Punches", &AppState::varTotalPunches, &AppState::varLastPunches},
    {"Kicks", &AppState::varTotalKicks, &AppState::varLastKicks},
    {"Elbows", &AppState::varTotalElbows, &AppState::varLastElbows},
    {"Knees", &AppState::varTotalKnees, &AppState::varLastKnees},
    {"JumpingJacksTime", &AppState::varTotalJumpingJacksTime, &AppState::varLastJumpingJacksTime},
    {"CrunchesTime", &AppState::varTotalCrunchesTime, &AppState::varLastCrunchesTime},
    {"PlankTime", &AppState::varTotalPlankTime, &AppState::varLastPlankTime},
    {"PushUpsTime", &AppState::varTotalPushUpsTime, &AppState::varLastPushUpsTime},
    {"JumpingSquatsTime", &AppState::varTotalJumpingSquatsTime,
     &AppState::varLastJumpingSquatsTime},
    {"SideBridgeTime", &AppState::varTotalSideBridgeTime, &AppState::varLastSideBridgeTime},
    {"LegRaisesTime", &AppState::varTotalLegRaisesTime, &AppState::varLastLegRaisesTime},
    {"LungesTime", &AppState::varTotalLungesTime, &AppState::varLastLungesTime},
    {"Shoots", &AppState::varTotalShoots, &AppState::varLastShoots},
    {"Sprawls", &AppState::varTotalSprawls, &AppState::varLastSprawls},
}};

// A quantity by its name, checked while compiling: a misspelt name does not
// build.
consteval const StatQuantity* statQuantity(std::string_view name) {
    for (const StatQuantity& q : kStatQuantities)
        if (q.name == name) return &q;
    throw "no such statistics quantity";
}

}  // namespace vantora

// The sixteen quantities the app counts, each as a total and as a count for
// the last workout, in the order of the reset routines and the settings file.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "base/app_state.hpp"

namespace vantora {

// The most a counter holds: the largest value that every line of its kind
// on the statistics screen shows within the screen's 720 units in the small
// font (the tightest, "Total Jumping Squats Time:  999999.99 seconds", ends
// at x 708). No training comes near (a billion punches, 190 years of round
// time, 277 hours of one exercise); only a damaged or hand-edited file does.
inline constexpr double kMostCount = 999'999'999;
inline constexpr double kMostMinutes = 99'999'999.99;
inline constexpr double kMostSeconds = 999'999.99;

struct StatQuantity {
    std::string_view name;  // the settings keys are "Total" + name and "Last" + name
    double AppState::*total;
    double AppState::*last;
    double most;  // a counter holds 0 … most
};

inline constexpr std::array<StatQuantity, 16> kStatQuantities{{
    {"Rounds", &AppState::varTotalRounds, &AppState::varLastRounds, kMostCount},
    {"Minutes", &AppState::varTotalMinutes, &AppState::varLastMinutes, kMostMinutes},
    {"Punches", &AppState::varTotalPunches, &AppState::varLastPunches, kMostCount},
    {"Kicks", &AppState::varTotalKicks, &AppState::varLastKicks, kMostCount},
    {"Elbows", &AppState::varTotalElbows, &AppState::varLastElbows, kMostCount},
    {"Knees", &AppState::varTotalKnees, &AppState::varLastKnees, kMostCount},
    {"JumpingJacksTime", &AppState::varTotalJumpingJacksTime, &AppState::varLastJumpingJacksTime,
     kMostSeconds},
    {"CrunchesTime", &AppState::varTotalCrunchesTime, &AppState::varLastCrunchesTime, kMostSeconds},
    {"PlankTime", &AppState::varTotalPlankTime, &AppState::varLastPlankTime, kMostSeconds},
    {"PushUpsTime", &AppState::varTotalPushUpsTime, &AppState::varLastPushUpsTime, kMostSeconds},
    {"JumpingSquatsTime", &AppState::varTotalJumpingSquatsTime, &AppState::varLastJumpingSquatsTime,
     kMostSeconds},
    {"SideBridgeTime", &AppState::varTotalSideBridgeTime, &AppState::varLastSideBridgeTime,
     kMostSeconds},
    {"LegRaisesTime", &AppState::varTotalLegRaisesTime, &AppState::varLastLegRaisesTime,
     kMostSeconds},
    {"LungesTime", &AppState::varTotalLungesTime, &AppState::varLastLungesTime, kMostSeconds},
    {"Shoots", &AppState::varTotalShoots, &AppState::varLastShoots, kMostCount},
    {"Sprawls", &AppState::varTotalSprawls, &AppState::varLastSprawls, kMostCount},
}};

// A quantity by its name, checked while compiling: a misspelt name does not
// build.
consteval const StatQuantity* statQuantity(std::string_view name) {
    for (const StatQuantity& q : kStatQuantities)
        if (q.name == name) return &q;
    throw "no such statistics quantity";
}

// Adds `amount` to both counters of `q`; a counter that reaches its most
// stays there, as the settings reader would take it.
inline void addToCounters(AppState& st, const StatQuantity& q, double amount) {
    st.*q.total = std::min(st.*q.total + amount, q.most);
    st.*q.last = std::min(st.*q.last + amount, q.most);
}

}  // namespace vantora

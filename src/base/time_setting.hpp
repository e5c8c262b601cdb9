// A time setting: four decimal digits, minute tens, minute ones, second tens
// and second ones, computed afresh wherever its length is needed.
#pragma once

#include <string>

namespace vantora {

struct TimeDigits {
    const double& minuteTens;
    const double& minuteOnes;
    const double& secondTens;
    const double& secondOnes;
};

inline double timeSettingSeconds(const TimeDigits& d) {
    return d.minuteTens * 600 + d.minuteOnes * 60 + d.secondTens * 10 + d.secondOnes;
}

// "MM:SS": each digit in the default conversion of a number to text.
std::string timeSettingDisplay(const TimeDigits& d);

struct AppState;

TimeDigits roundLength(const AppState& st);
TimeDigits restLength(const AppState& st);
TimeDigits endOfRoundWarningTime(const AppState& st);
TimeDigits endOfRestWarningTime(const AppState& st);
TimeDigits repeatingChimeInterval(const AppState& st);

}  // namespace vantora

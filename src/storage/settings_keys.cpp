/*
 * Builds the two key tables that tie each entry of the settings file to a member of the app state.
 * Three small factories make the three kinds of key: a number, a string, and a marker that is
 * written on first use only. The general table is listed by hand, while the statistics table is
 * generated from kStatQuantities. Each table is built once, on the first request, and handed out
 * as a read-only view.
 */
#include "storage/settings_keys.hpp"

#include <vector>

#include "core/base/stat_counters.hpp"

namespace vantora {

namespace {

using S = AppState;

// The braces fill SettingKey by position, so a field added or moved there must be followed in all
// three factories. A read default of 0 still makes the key a read one, because isRead tests
// whether the default is present, not its value.
SettingKey real(std::string section, std::string key, double firstUse, double readDefault,
                double S::*member) {
    return {std::move(section), std::move(key), member, nullptr, firstUse, {}, readDefault, {}};
}

// The non-null text member is what makes isString true; the real default stays empty, so only the
// string default marks the key as read.
SettingKey text(std::string section, std::string key, std::string firstUse,
                std::string readDefault, std::string S::*member) {
    return {std::move(section), std::move(key), nullptr, member, 0, std::move(firstUse), {},
            std::move(readDefault)};
}

// With both defaults empty, isRead is false: the first-use writer stores the number, and readKey
// and writeKey pass over the key.
SettingKey marker(std::string section, std::string key, double firstUse) {
    return {std::move(section), std::move(key), nullptr, nullptr, firstUse, {}, {}, {}};
}

// The first value goes into a new file, the second is used when a key is missing on reading, and
// the two often differ: RepeatingChimeSecondTens starts as 3 but reads as 1 when absent, and
// RoundQuantity starts as 3 but reads as 0. The section and key texts are the file's format, so
// renaming one makes existing files fall back to the read default.
std::vector<SettingKey> buildGeneralKeys() {
    return {
        marker("firstuse", "initialized", 1),
        text("rate", "ratestatus", "unrated", "error", &S::varRateStatus),
        real("rate", "ratetrigger", 60, 30, &S::varRateTrigger),
        real("workoutid", "workoutid", 14, 0, &S::varWorkoutId),
        real("roundlength", "RoundMinuteTens", 0, 0, &S::varRoundMinuteTens),
        real("roundlength", "RoundMinuteOnes", 5, 0, &S::varRoundMinuteOnes),
        real("roundlength", "RoundSecondTens", 0, 0, &S::varRoundSecondTens),
        real("roundlength", "RoundSecondOnes", 0, 0, &S::varRoundSecondOnes),
        real("restlength", "RestMinuteTens", 0, 0, &S::varRestMinuteTens),
        real("restlength", "RestMinuteOnes", 1, 0, &S::varRestMinuteOnes),
        real("restlength", "RestSecondTens", 0, 0, &S::varRestSecondTens),
        real("restlength", "RestSecondOnes", 0, 0, &S::varRestSecondOnes),
        real("intensity", "Intensity", 1, 0, &S::varIntensity),
        real("roundquantity", "RoundQuantity", 3, 0, &S::varRoundQuantity),
        real("startofround", "StartOfRoundToggle", 1, 1, &S::varStartOfRoundToggle),
        text("startofround", "StartOfRoundSound", "sndBoxingStartOfRound", "snd3ABeeps",
             &S::varStartOfRoundSound),
        real("endofround", "EndOfRoundToggle", 1, 1, &S::varEndOfRoundToggle),
        text("endofround", "EndOfRoundSound", "sndBoxingEndOfRound", "sndAAFBeeps",
             &S::varEndOfRoundSound),
        real("endofroundwarning", "EndOfRoundWarningToggle", 1, 1, &S::varEndOfRoundWarningToggle),
        text("endofroundwarning", "EndOfRoundWarningSound", "sndBoxingEndOfRoundWarning",
             "sndThreeSnare", &S::varEndOfRoundWarningSound),
        real("endofroundwarning", "EndOfRoundMinuteTens", 0, 0, &S::varEndOfRoundMinuteTens),
        real("endofroundwarning", "EndOfRoundMinuteOnes", 0, 0, &S::varEndOfRoundMinuteOnes),
        real("endofroundwarning", "EndOfRoundSecondTens", 1, 1, &S::varEndOfRoundSecondTens),
        real("endofroundwarning", "EndOfRoundSecondOnes", 0, 0, &S::varEndOfRoundSecondOnes),
        real("endofrestwarning", "EndOfRestWarningToggle", 1, 1, &S::varEndOfRestWarningToggle),
        text("endofrestwarning", "EndOfRestWarningSound", "sndBoxingEndOfRestWarning",
             "sndThreeSnare", &S::varEndOfRestWarningSound),
        real("endofrestwarning", "EndOfRestMinuteTens", 0, 0, &S::varEndOfRestMinuteTens),
        real("endofrestwarning", "EndOfRestMinuteOnes", 0, 0, &S::varEndOfRestMinuteOnes),
        real("endofrestwarning", "EndOfRestSecondTens", 1, 1, &S::varEndOfRestSecondTens),
        real("endofrestwarning", "EndOfRestSecondOnes", 0, 0, &S::varEndOfRestSecondOnes),
        real("repeatingchime", "RepeatingChimeToggle", 1, 1, &S::varRepeatingChimeToggle),
        text("repeatingchime", "RepeatingChimeSound", "sndBoxingRepeatingChime", "sndThreeSnare",
             &S::varRepeatingChimeSound),
        real("repeatingchime", "RepeatingChimeMinuteTens", 0, 0, &S::varRepeatingChimeMinuteTens),
        real("repeatingchime", "RepeatingChimeMinuteOnes", 0, 0, &S::varRepeatingChimeMinuteOnes),
        real("repeatingchime", "RepeatingChimeSecondTens", 3, 1, &S::varRepeatingChimeSecondTens),
        real("repeatingchime", "RepeatingChimeSecondOnes", 0, 0, &S::varRepeatingChimeSecondOnes),
        marker("currentworkoutid", "WorkoutID", 1),
    };
}

std::vector<SettingKey> buildStatsKeys() {
    std::vector<SettingKey> keys;
    // The outer loop runs over the groups, which puts all totals before the last-workout keys.
    // Each key is the group joined to the quantity's name, so Punches gives TotalPunches and
    // LastPunches, and the group's first letter picks the matching counter. A new file gets 0,
    // whereas a key missing on reading gives 999.
    for (const char* group : {"Total", "Last"})
        for (const StatQuantity& q : kStatQuantities)
            keys.push_back(real("stats", group + std::string(q.name), 0, 999,
                                group[0] == 'T' ? q.total : q.last));
    return keys;
}

}  // namespace

std::span<const SettingKey> generalKeys() {
    // Built on the first call and kept until the program ends, so the returned span stays valid;
    // the vector is const, so it never reallocates under it.
    static const std::vector<SettingKey> keys = buildGeneralKeys();
    return keys;
}

std::span<const SettingKey> statsKeys() {
    static const std::vector<SettingKey> keys = buildStatsKeys();
    return keys;
}

}  // namespace vantora

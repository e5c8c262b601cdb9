#include "storage/settings_keys.hpp"

#include <algorithm>
#include <vector>

#include "core/base/stat_counters.hpp"
#include "shouts/workout_catalogue.hpp"

namespace vantora {

namespace {

using S = AppState;

// What each real key may hold.
constexpr ValueRange kDigit{0, 9, true};
constexpr ValueRange kSecondTens{0, 5, true};  // as the pickers set them
constexpr ValueRange kFlag{0, 1, true};
constexpr ValueRange kIntensity{0.1, 9.9};
constexpr ValueRange kRoundQuantity{1, 99, true};
// Compared with the total minutes, so it goes as far as they do.
constexpr ValueRange kRateTrigger{0, kMostMinutes};

ValueRange workoutIds() {
    return {0, static_cast<double>(workoutCatalogue().size() - 1), true};
}

SettingKey real(std::string section, std::string key, double firstUse, double readDefault,
                double S::*member, ValueRange range) {
    return {std::move(section), std::move(key), member, nullptr, firstUse, {}, readDefault, {},
            range, {}};
}

// `others`: the texts the key may hold besides its first-use value and its
// read default; none, and it may hold any text.
SettingKey text(std::string section, std::string key, std::string firstUse,
                std::string readDefault, std::string S::*member,
                std::vector<std::string> others = {}) {
    std::vector<std::string> accepted;
    if (!others.empty()) {
        accepted = {firstUse, readDefault};
        accepted.insert(accepted.end(), others.begin(), others.end());
    }
    return {std::move(section), std::move(key), nullptr, member, 0, std::move(firstUse), {},
            std::move(readDefault), std::nullopt, std::move(accepted)};
}

SettingKey marker(std::string section, std::string key, double firstUse) {
    return {std::move(section), std::move(key), nullptr, nullptr, firstUse, {}, {}, {}, {}, {}};
}

std::vector<SettingKey> buildGeneralKeys() {
    return {
        marker("firstuse", "initialized", 1),
        text("rate", "ratestatus", "unrated", "error", &S::varRateStatus, {"later", "done"}),
        real("rate", "ratetrigger", 60, 30, &S::varRateTrigger, kRateTrigger),
        real("workoutid", "workoutid", 14, 0, &S::varWorkoutId, workoutIds()),
        real("roundlength", "RoundMinuteTens", 0, 0, &S::varRoundMinuteTens, kDigit),
        real("roundlength", "RoundMinuteOnes", 5, 0, &S::varRoundMinuteOnes, kDigit),
        real("roundlength", "RoundSecondTens", 0, 0, &S::varRoundSecondTens, kSecondTens),
        real("roundlength", "RoundSecondOnes", 0, 0, &S::varRoundSecondOnes, kDigit),
        real("restlength", "RestMinuteTens", 0, 0, &S::varRestMinuteTens, kDigit),
        real("restlength", "RestMinuteOnes", 1, 0, &S::varRestMinuteOnes, kDigit),
        real("restlength", "RestSecondTens", 0, 0, &S::varRestSecondTens, kSecondTens),
        real("restlength", "RestSecondOnes", 0, 0, &S::varRestSecondOnes, kDigit),
        real("intensity", "Intensity", 1, 0, &S::varIntensity, kIntensity),
        real("roundquantity", "RoundQuantity", 3, 0, &S::varRoundQuantity, kRoundQuantity),
        real("startofround", "StartOfRoundToggle", 1, 1, &S::varStartOfRoundToggle, kFlag),
        text("startofround", "StartOfRoundSound", "sndBoxingStartOfRound", "snd3ABeeps",
             &S::varStartOfRoundSound),
        real("endofround", "EndOfRoundToggle", 1, 1, &S::varEndOfRoundToggle, kFlag),
        text("endofround", "EndOfRoundSound", "sndBoxingEndOfRound", "sndAAFBeeps",
             &S::varEndOfRoundSound),
        real("endofroundwarning", "EndOfRoundWarningToggle", 1, 1, &S::varEndOfRoundWarningToggle,
             kFlag),
        text("endofroundwarning", "EndOfRoundWarningSound", "sndBoxingEndOfRoundWarning",
             "sndThreeSnare", &S::varEndOfRoundWarningSound),
        real("endofroundwarning", "EndOfRoundMinuteTens", 0, 0, &S::varEndOfRoundMinuteTens,
             kDigit),
        real("endofroundwarning", "EndOfRoundMinuteOnes", 0, 0, &S::varEndOfRoundMinuteOnes,
             kDigit),
        real("endofroundwarning", "EndOfRoundSecondTens", 1, 1, &S::varEndOfRoundSecondTens,
             kSecondTens),
        real("endofroundwarning", "EndOfRoundSecondOnes", 0, 0, &S::varEndOfRoundSecondOnes,
             kDigit),
        real("endofrestwarning", "EndOfRestWarningToggle", 1, 1, &S::varEndOfRestWarningToggle,
             kFlag),
        text("endofrestwarning", "EndOfRestWarningSound", "sndBoxingEndOfRestWarning",
             "sndThreeSnare", &S::varEndOfRestWarningSound),
        real("endofrestwarning", "EndOfRestMinuteTens", 0, 0, &S::varEndOfRestMinuteTens, kDigit),
        real("endofrestwarning", "EndOfRestMinuteOnes", 0, 0, &S::varEndOfRestMinuteOnes, kDigit),
        real("endofrestwarning", "EndOfRestSecondTens", 1, 1, &S::varEndOfRestSecondTens,
             kSecondTens),
        real("endofrestwarning", "EndOfRestSecondOnes", 0, 0, &S::varEndOfRestSecondOnes, kDigit),
        real("repeatingchime", "RepeatingChimeToggle", 1, 1, &S::varRepeatingChimeToggle, kFlag),
        text("repeatingchime", "RepeatingChimeSound", "sndBoxingRepeatingChime", "sndThreeSnare",
             &S::varRepeatingChimeSound),
        real("repeatingchime", "RepeatingChimeMinuteTens", 0, 0, &S::varRepeatingChimeMinuteTens,
             kDigit),
        real("repeatingchime", "RepeatingChimeMinuteOnes", 0, 0, &S::varRepeatingChimeMinuteOnes,
             kDigit),
        real("repeatingchime", "RepeatingChimeSecondTens", 3, 1, &S::varRepeatingChimeSecondTens,
             kSecondTens),
        real("repeatingchime", "RepeatingChimeSecondOnes", 0, 0, &S::varRepeatingChimeSecondOnes,
             kDigit),
        marker("currentworkoutid", "WorkoutID", 1),
    };
}

std::vector<SettingKey> buildStatsKeys() {
    std::vector<SettingKey> keys;
    for (const char* group : {"Total", "Last"})
        for (const StatQuantity& q : kStatQuantities)
            keys.push_back(real("stats", group + std::string(q.name), 0, 999,
                                group[0] == 'T' ? q.total : q.last, ValueRange{0, q.most}));
    return keys;
}

}  // namespace

std::string SettingKey::acceptedText(std::string stored) const {
    if (acceptedTexts.empty() || std::ranges::find(acceptedTexts, stored) != acceptedTexts.end())
        return stored;
    return readDefaultText.value_or(std::string());
}

std::span<const SettingKey> generalKeys() {
    static const std::vector<SettingKey> keys = buildGeneralKeys();
    return keys;
}

std::span<const SettingKey> statsKeys() {
    static const std::vector<SettingKey> keys = buildStatsKeys();
    return keys;
}

}  // namespace vantora

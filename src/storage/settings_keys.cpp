/*
 * Builds the two tables that tie each section and key of the settings file to a member of the app
 * state, with its defaults and allowed values. Small builders make one entry or a related group,
 * and joined() strings the groups together in file order. Each table is built on the first call of
 * its accessor and then handed out as a span over the same storage. The two accepted… methods
 * filter a value that has already been read.
 */
#include "storage/settings_keys.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "base/stat_counters.hpp"
#include "shouts/workout_catalogue.hpp"

namespace vantora {

namespace {

using S = AppState;

// What each real key may hold, besides the ranges the header gives.
constexpr ValueRange kFlag{0, 1, true};
// Compared with the total minutes, so it goes as far as they do.
constexpr ValueRange kRateTrigger{0, kMostMinutes};
// A volume the file cannot be trusted with plays at full volume: no sound
// goes silent by a damaged file.
constexpr ValueRange kVolume{0, 100, false, true};
// First-use value and read default of the volumes alike: a stored −5 reads as 100, where the
// nearest end would be silence.
constexpr double kFullVolume = 100;

// The highest id is the last catalogue index: 24 workouts give 0 … 23, so a stored 30 reads as 23.
// The catalogue must not be empty, as the unsigned size() - 1 would wrap to a huge upper end.
ValueRange workoutIds() { return {0, static_cast<double>(workoutCatalogue().size() - 1), true}; }

SettingKey real(std::string section, std::string key, double firstUse, double readDefault,
                double S::*member, ValueRange range) {
    // The values go in by position, so a field added to or moved in SettingKey must be matched
    // here, in text() and in marker().
    return {std::move(section),
            std::move(key),
            member,
            nullptr,
            firstUse,
            {},
            readDefault,
            {},
            range,
            {},
            {}};
}

// `others`: the texts the key may hold besides its first-use value and its
// read default; none, and it may hold any text.
SettingKey text(std::string section, std::string key, std::string firstUse, std::string readDefault,
                std::string S::*member, std::vector<std::string> others = {}) {
    // Copies both defaults before the return below moves them away. For `ratestatus` the list
    // becomes unrated, error, later, done.
    std::vector<std::string> accepted;
    if (!others.empty()) {
        accepted = {firstUse, readDefault};
        accepted.insert(accepted.end(), others.begin(), others.end());
    }
    return {std::move(section),
            std::move(key),
            nullptr,
            member,
            0,
            std::move(firstUse),
            {},
            std::move(readDefault),
            std::nullopt,
            std::move(accepted),
            {}};
}

// Both read defaults stay empty, which is what makes isRead() false; a 0 in place of the first of
// them would turn the marker into a key to read.
SettingKey marker(std::string section, std::string key, double firstUse) {
    return {std::move(section), std::move(key), nullptr, nullptr, firstUse, {}, {}, {}, {}, {}, {}};
}

// The four digits of a time setting, minute tens to second ones, under
// `prefix` + "MinuteTens" … "SecondOnes".
using Digits = std::array<double, 4>;
using DigitMembers = std::array<double S::*, 4>;
constexpr std::array<const char*, 4> kDigitNames{"MinuteTens", "MinuteOnes", "SecondTens",
                                                 "SecondOnes"};
// Matched by index with kDigitNames and the arrays given to timeSetting(). Only the second tens
// stop at 5, so a stored 7 there reads as 5.
constexpr std::array<ValueRange, 4> kDigitRanges{kDigitRange, kDigitRange, kSecondTensRange,
                                                 kDigitRange};

std::vector<SettingKey> timeSetting(const std::string& section, const std::string& prefix,
                                    Digits firstUse, Digits readDefault, DigitMembers members) {
    // Round with {0, 5, 0, 0} gives RoundMinuteTens=0, RoundMinuteOnes=5 and two zeros: five
    // minutes.
    std::vector<SettingKey> keys;
    for (std::size_t i = 0; i < kDigitNames.size(); ++i)
        keys.push_back(real(section, prefix + kDigitNames[i], firstUse[i], readDefault[i],
                            members[i], kDigitRanges[i]));
    return keys;
}

// A cue's on/off flag, on at first use and when missing, and its sound, under
// `prefix` + "Toggle" and `prefix` + "Sound".
std::vector<SettingKey> cue(const std::string& section, const std::string& prefix,
                            std::string firstUseSound, std::string readDefaultSound,
                            double S::*toggle, std::string S::*sound) {
    // The flag is rounded and clamped, so 0.4 reads as 0 and 7 as 1. The sound passes no list of
    // texts, so whatever name is stored is accepted.
    return {real(section, prefix + "Toggle", 1, 1, toggle, kFlag),
            text(section, prefix + "Sound", std::move(firstUseSound), std::move(readDefaultSound),
                 sound)};
}

std::vector<SettingKey> joined(std::initializer_list<std::vector<SettingKey>> parts) {
    std::vector<SettingKey> keys;
    for (const std::vector<SettingKey>& part : parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// A real that holds one of a few values, `readDefault` at first use too;
// any other value reads as `readDefault`.
SettingKey choice(std::string section, std::string key, double readDefault, double S::*member,
                  std::span<const double> values) {
    // The {} range is 0 … 0 and would pull every stored number to 0 before acceptedReal() sees it,
    // hence the reset.
    SettingKey k = real(std::move(section), std::move(key), readDefault, readDefault, member, {});
    k.range.reset();
    // Matched exactly, not to the nearest: a get-ready count of 4 reads as its default 0, not as 3
    // or 5.
    k.acceptedReals.assign(values.begin(), values.end());
    return k;
}

// Unlike kFlag, a stray number falls back to the key's own default: 7 gives 1 for ShowCall but 0
// for FlashOnCues.
constexpr double kFlagValues[] = {0, 1};

// The main screen's display settings and the get-ready count.
std::vector<SettingKey> displayKeys() {
    return {choice("display", "ShowCall", 1, &S::varShowCall, kFlagValues),
            choice("display", "FlashOnCues", 0, &S::varFlashOnCues, kFlagValues),
            choice("display", "Vibrate", 1, &S::varVibrate, kFlagValues),
            choice("getready", "Seconds", 0, &S::varGetReadySeconds, kGetReadyChoices)};
}

std::vector<SettingKey> buildGeneralKeys() {
    // First-use values and read defaults differ on purpose of the table: a new file gets 3 rounds,
    // a missing key reads as 0. That 0 lies outside 1 … 99 and is still returned as it stands,
    // because only a stored number is brought into the range; a stored 0 reads as 1.
    return joined({
        {marker("firstuse", "initialized", 1),
         text("rate", "ratestatus", "unrated", "error", &S::varRateStatus, {"later", "done"}),
         real("rate", "ratetrigger", 60, 30, &S::varRateTrigger, kRateTrigger),
         real("workoutid", "workoutid", 14, 0, &S::varWorkoutId, workoutIds())},
        timeSetting("roundlength", "Round", {0, 5, 0, 0}, {0, 0, 0, 0},
                    {&S::varRoundMinuteTens, &S::varRoundMinuteOnes, &S::varRoundSecondTens,
                     &S::varRoundSecondOnes}),
        timeSetting("restlength", "Rest", {0, 1, 0, 0}, {0, 0, 0, 0},
                    {&S::varRestMinuteTens, &S::varRestMinuteOnes, &S::varRestSecondTens,
                     &S::varRestSecondOnes}),
        {real("intensity", "Intensity", 1, 0, &S::varIntensity, kIntensityRange),
         real("roundquantity", "RoundQuantity", 3, 0, &S::varRoundQuantity, kRoundQuantityRange)},
        cue("startofround", "StartOfRound", "sndBoxingStartOfRound", "snd3ABeeps",
            &S::varStartOfRoundToggle, &S::varStartOfRoundSound),
        cue("endofround", "EndOfRound", "sndBoxingEndOfRound", "sndAAFBeeps",
            &S::varEndOfRoundToggle, &S::varEndOfRoundSound),
        cue("endofroundwarning", "EndOfRoundWarning", "sndBoxingEndOfRoundWarning", "sndThreeSnare",
            &S::varEndOfRoundWarningToggle, &S::varEndOfRoundWarningSound),
        timeSetting("endofroundwarning", "EndOfRound", {0, 0, 1, 0}, {0, 0, 1, 0},
                    {&S::varEndOfRoundMinuteTens, &S::varEndOfRoundMinuteOnes,
                     &S::varEndOfRoundSecondTens, &S::varEndOfRoundSecondOnes}),
        cue("endofrestwarning", "EndOfRestWarning", "sndBoxingEndOfRestWarning", "sndThreeSnare",
            &S::varEndOfRestWarningToggle, &S::varEndOfRestWarningSound),
        timeSetting("endofrestwarning", "EndOfRest", {0, 0, 1, 0}, {0, 0, 1, 0},
                    {&S::varEndOfRestMinuteTens, &S::varEndOfRestMinuteOnes,
                     &S::varEndOfRestSecondTens, &S::varEndOfRestSecondOnes}),
        cue("repeatingchime", "RepeatingChime", "sndBoxingRepeatingChime", "sndThreeSnare",
            &S::varRepeatingChimeToggle, &S::varRepeatingChimeSound),
        timeSetting("repeatingchime", "RepeatingChime", {0, 0, 3, 0}, {0, 0, 1, 0},
                    {&S::varRepeatingChimeMinuteTens, &S::varRepeatingChimeMinuteOnes,
                     &S::varRepeatingChimeSecondTens, &S::varRepeatingChimeSecondOnes}),
        {real("volume", "Master", kFullVolume, kFullVolume, &S::varMasterVolume, kVolume),
         real("volume", "Voice", kFullVolume, kFullVolume, &S::varVoiceVolume, kVolume),
         real("volume", "Cues", kFullVolume, kFullVolume, &S::varCuesVolume, kVolume)},
        displayKeys(),
        {marker("currentworkoutid", "WorkoutID", 1)},
    });
}

std::vector<SettingKey> buildStatsKeys() {
    std::vector<SettingKey> keys;
    // The group is the outer loop, so the totals stay together ahead of the last workout's values;
    // its first letter picks the member to bind.
    for (const char* group : {"Total", "Last"})
        for (const StatQuantity& q : kStatQuantities)
            keys.push_back(real("stats", group + std::string(q.name), 0, 999,
                                group[0] == 'T' ? q.total : q.last, ValueRange{0, q.most}));
    return keys;
}

}  // namespace

std::string SettingKey::acceptedText(std::string stored) const {
    // The match is exact, case included: "Later" reads as "error" for `ratestatus`.
    const auto end = acceptedTexts.end();
    if (acceptedTexts.empty() || std::find(acceptedTexts.begin(), end, stored) != end)
        return stored;
    return readDefaultText.value_or(std::string());
}

double SettingKey::acceptedReal(double read) const {
    const auto end = acceptedReals.end();
    if (acceptedReals.empty() || std::find(acceptedReals.begin(), end, read) != end) return read;
    return readDefaultReal.value_or(0);
}

std::span<const SettingKey> generalKeys() {
    // Built on first use, so the workout catalogue is not asked for its size during static
    // initialisation. The vector is never changed afterwards, which keeps the spans valid.
    static const std::vector<SettingKey> keys = buildGeneralKeys();
    return keys;
}

std::span<const SettingKey> statsKeys() {
    static const std::vector<SettingKey> keys = buildStatsKeys();
    return keys;
}

}  // namespace vantora

// The general keys of the settings file, typed once: section, key, type,
// first-use value, read default, the values it may hold and the app-state
// value each binds to. The first-use writer, the reader and the writer all
// walk these tables.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.hpp"
#include "storage/value_range.hpp"

namespace vantora {

struct SettingKey {
    std::string section;
    std::string key;
    // A real key binds to `real`, a string key to `text`; the two markers
    // (`initialized`, `WorkoutID`) bind to neither and are never read.
    double AppState::*real = nullptr;
    std::string AppState::*text = nullptr;
    double firstUseReal = 0;
    std::string firstUseText;
    // Present when the reader reads the key (and the writer writes it).
    std::optional<double> readDefaultReal;
    std::optional<std::string> readDefaultText;
    // The values a real key may hold (none: any number).
    std::optional<ValueRange> range;
    // The texts a string key may hold, its first-use value and read default
    // among them (empty: any text).
    std::vector<std::string> acceptedTexts;
    // The values a real key may hold when they are a few (empty: any in its
    // range); another value reads as the read default.
    std::vector<double> acceptedReals;

    bool isString() const { return text != nullptr; }
    bool isRead() const { return readDefaultReal || readDefaultText; }
    // What the reader takes for the text stored under the key: another text
    // than the accepted ones reads as the read default.
    std::string acceptedText(std::string stored) const;
    // What the reader takes for the number `read` (brought into the range
    // where the key has one).
    double acceptedReal(double read) const;
};

// From `initialized` to `WorkoutID`, in the order the first use writes them.
std::span<const SettingKey> generalKeys();
// The 32 statistics: the 16 totals, then the 16 of the last workout.
std::span<const SettingKey> statsKeys();

// A shout's frequency in a workout record: 0 (never) to 9 (often).
inline constexpr ValueRange kFrequencyRange{0, 9, true};
// The intensity, on the grid of tenths, and the number of rounds of a workout.
inline constexpr ValueRange kIntensityRange{0.1, 9.9};
inline constexpr ValueRange kRoundQuantityRange{1, 99, true};
// A digit of a time setting; the tens of seconds stop at 5, as the digit
// pickers set them.
inline constexpr ValueRange kDigitRange{0, 9, true};
inline constexpr ValueRange kSecondTensRange{0, 5, true};

// The lengths of the get-ready count, in seconds (0: none), in the order a
// tap steps through them.
inline constexpr double kGetReadyChoices[] = {0, 3, 5, 10, 15, 30};

inline constexpr std::string_view kSettingsFileName = "vnt.ini";
// Held beside it by the running copy of the app, so that a second copy on
// the same folder ends instead of writing over the first one's file.
inline constexpr std::string_view kLockFileName = "vnt.lock";
inline constexpr std::string_view kFirstUseSection = "firstuse";

}  // namespace vantora

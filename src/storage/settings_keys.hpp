// The general keys of the settings file, typed once: section, key, type,
// first-use value, read default and the app-state value each binds to. The
// first-use writer, the reader and the writer all walk these tables.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/app_state.hpp"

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

    bool isString() const { return text != nullptr; }
    bool isRead() const { return readDefaultReal || readDefaultText; }
};

// From `initialized` to `WorkoutID`, in the order the first use writes them.
std::span<const SettingKey> generalKeys();
// The 32 statistics: the 16 totals, then the 16 of the last workout.
std::span<const SettingKey> statsKeys();

inline constexpr std::string_view kSettingsFileName = "vnt.ini";
// Held beside it by the running copy of the app, so that a second copy on
// the same folder ends instead of writing over the first one's file.
inline constexpr std::string_view kLockFileName = "vnt.lock";
inline constexpr std::string_view kFirstUseSection = "firstuse";

}  // namespace vantora

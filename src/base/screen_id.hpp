// The app's screens by identifier, in the order of the screen list: a
// screen's position there is its index in the runtime, and its name is the
// identifier's own spelling. A screen that is not in the list has no
// identifier, so a misspelt one does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vantora {

#define VANTORA_SCREENS(X)           \
    X(rmMain)                        \
    X(rmSettings)                    \
    X(rmEdit)                        \
    X(rmHelp)                        \
    X(rmInitial)                     \
    X(rmShare)                       \
    X(rmStats)                       \
    X(rmRate)                        \
    X(rmWorkoutParameterSet)         \
    X(rmSelectWorkout)               \
    X(rmNumberPicker)                \
    X(rmRoundStartSoundSelector)     \
    X(rmRoundEndSoundSelector)       \
    X(rmRoundWarningSoundSelector)   \
    X(rmRestWarningSoundSelector)    \
    X(rmRepeatingChimeSoundSelector) \
    X(rmEndOfRoundWarningTime)       \
    X(rmEndOfRestWarningTime)        \
    X(rmRepeatingChimeTime)          \
    X(rmVolume)                      \
    X(rmHistory)

enum class ScreenId {
#define VANTORA_SCREEN_ID(name) name,
    VANTORA_SCREENS(VANTORA_SCREEN_ID)
#undef VANTORA_SCREEN_ID
};

// The names, in list order.
inline constexpr std::array kScreenNames{
#define VANTORA_SCREEN_NAME(name) std::string_view(#name),
    VANTORA_SCREENS(VANTORA_SCREEN_NAME)
#undef VANTORA_SCREEN_NAME
};

#undef VANTORA_SCREENS

inline constexpr int kScreenCount = static_cast<int>(kScreenNames.size());

// The screen's position in the list, which is its index in the runtime.
constexpr int screenIndex(ScreenId id) { return static_cast<int>(id); }

constexpr std::string_view screenName(ScreenId id) {
    return kScreenNames[static_cast<std::size_t>(screenIndex(id))];
}

// The screen at a position of the list; none outside it.
constexpr std::optional<ScreenId> screenAt(int index) {
    if (index < 0 || index >= kScreenCount) return std::nullopt;
    return static_cast<ScreenId>(index);
}

}  // namespace vantora

// Every sound the synthesizer makes: its file name, what it is for (which
// sets how it is mastered), the longest it may be, and how it is rendered.
#pragma once

#include <span>
#include <string_view>

#include "signal.hpp"

namespace cuesynth {

enum class Role {
    Cue,       // a timer cue: loudness matched with the other cues
    Click,     // the button click: brief, peak-normalised only
    Fallback,  // named by a damaged settings file: matched like a cue
};

struct Recipe {
    std::string_view name;
    Role role;
    double maxSeconds;
    Signal (*render)();
};

std::span<const Recipe> recipes();

}  // namespace cuesynth

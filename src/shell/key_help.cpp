/*
 * Holds the key table and gives it out in two forms, as rows and as one paragraph. Both read the
 * same array, so they cannot disagree.
 */
#include "shell/key_help.hpp"

#include <array>

namespace vantora {

namespace {

// The size is written out: a fifteenth row does not compile until it is raised, while a size too
// large leaves empty rows that the paragraph shows as a bare ": ".
constexpr std::array<KeyHelp, 14> kKeys{{
    {"Tab, Shift+Tab", "the next or the previous control"},
    {"Arrow keys", "the nearest control that way"},
    {"Enter, Space", "press the focused control, as a finger does"},
    {"Up, Down, +, -", "turn a digit wheel, step a number, move through a list"},
    {"Page Up, Page Down", "ten steps at once; scroll a long page"},
    {"Home, End", "the lowest or highest value, the first or last row"},
    {"0 to 9", "set a digit wheel; choose a frequency"},
    {"Space", "with nothing focused: start or resume; hold it for a second to pause"},
    {"R", "reset the timer (while it stands still)"},
    {"F1", "help"},
    {"Escape, Backspace", "back; on the main screen, asks whether to exit"},
    {"Y or Enter, N", "yes or no to a question (the rate prompt: rate it now, never)"},
    {"Escape", "no to a question (the rate prompt: later)"},
    {"F11", "fullscreen on or off"},
}};

}  // namespace

std::span<const KeyHelp> keyHelp() { return kKeys; }

std::string keyHelpParagraph() {
    std::string text;
    for (const KeyHelp& k : kKeys) {
        // Text is empty only before the first row, so separators fall between rows.
        if (!text.empty()) text += "; ";
        text.append(k.keys).append(": ").append(k.meaning);
    }
    return text + ".";
}

}  // namespace vantora

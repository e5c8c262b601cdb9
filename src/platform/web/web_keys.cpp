/*
 * Turns the browser's key codes into the app's keys by exact, case-sensitive comparison, without
 * keeping any state. App keys come from a table, while the back, fullscreen and dialog keys are
 * tested in code. One code can have a meaning in both sets: KeyY is Key::Y to appKeyOfCode but Yes
 * to dialogKeyOfCode, so the caller has to choose the function by whether a question is shown.
 */
#include "platform/web/web_keys.hpp"

namespace vantora::platform {

namespace {

struct KeyOfCode {
    std::string_view code;
    Key key;
};

// + is also the = key it shares on many layouts; the keypad gives its
// digits, + and −.
constexpr KeyOfCode kKeys[] = {
    {"Space", Key::Space},
    {"KeyR", Key::R},
    {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter},
    {"Tab", Key::Tab},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Home", Key::Home},
    {"End", Key::End},
    {"KeyY", Key::Y},
    {"KeyN", Key::N},
    {"Equal", Key::Plus},
    {"NumpadAdd", Key::Plus},
    {"Minus", Key::Minus},
    {"NumpadSubtract", Key::Minus},
    {"F1", Key::F1},
    {"Digit0", Key::Digit0},
    {"Digit1", Key::Digit1},
    {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},
    {"Digit4", Key::Digit4},
    {"Digit5", Key::Digit5},
    {"Digit6", Key::Digit6},
    {"Digit7", Key::Digit7},
    {"Digit8", Key::Digit8},
    {"Digit9", Key::Digit9},
    {"Numpad0", Key::Digit0},
    {"Numpad1", Key::Digit1},
    {"Numpad2", Key::Digit2},
    {"Numpad3", Key::Digit3},
    {"Numpad4", Key::Digit4},
    {"Numpad5", Key::Digit5},
    {"Numpad6", Key::Digit6},
    {"Numpad7", Key::Digit7},
    {"Numpad8", Key::Digit8},
    {"Numpad9", Key::Digit9},
};

}  // namespace

// Scans the table from the top. Escape, Backspace and F11 have no row, so they give nullopt here
// and are recognised only by the tests below.
std::optional<Key> appKeyOfCode(std::string_view code) {
    for (const KeyOfCode& k : kKeys)
        if (k.code == code) return k.key;
    return std::nullopt;
}

bool isBackKeyCode(std::string_view code) { return code == "Escape" || code == "Backspace"; }

bool isFullscreenKeyCode(std::string_view code) { return code == "F11"; }

// Shift matters only for Tab, where it reverses the direction; the arrows ignore it. Since No goes
// through isBackKeyCode, a back key added there also answers a question.
std::optional<DialogKey> dialogKeyOfCode(std::string_view code, bool shift) {
    if (code == "KeyY") return DialogKey::Yes;
    if (code == "KeyN" || isBackKeyCode(code)) return DialogKey::No;
    if (code == "Enter" || code == "NumpadEnter" || code == "Space") return DialogKey::Press;
    if (code == "Tab") return shift ? DialogKey::Previous : DialogKey::Next;
    if (code == "ArrowRight" || code == "ArrowDown") return DialogKey::Next;
    if (code == "ArrowLeft" || code == "ArrowUp") return DialogKey::Previous;
    return std::nullopt;
}

}  // namespace vantora::platform

// The runtime's own input. A backend translates its device events into these
// at the border: mouse and the first finger alike become the one pointer.
#pragma once

#include "platform/media_controls.hpp"

namespace vantora::platform {

// The keys the app hears. Escape and Backspace are not among them: a backend
// sends them as Back, the device's back key. The digits are in order, so
// that Digit0 + n is the digit n.
enum class Key {
    Space,
    R,
    Enter,
    Tab,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Y,
    N,
    Plus,
    Minus,
    F1,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;

// The digit a key stands for; −1 for a key that is no digit.
constexpr int digitOf(Key key) {
    const int n = static_cast<int>(key) - static_cast<int>(Key::Digit0);
    return n >= 0 && n <= 9 ? n : -1;
}

struct InputEvent {
    enum class Kind {
        PointerDown,  // x, y in window pixels
        PointerMove,
        PointerUp,
        Back,     // Escape, Backspace, the Android back key
        Answer,   // questionId, yes
        KeyDown,  // key, shift; auto-repeat is not sent
        KeyUp,
        Resize,  // the display changed size
        Quit,    // the window was closed
        Wheel,   // x, y where the pointer is, in window pixels; notches
        Media,   // media: a command of the system's media controls or a media key
    };
    Kind kind = Kind::PointerMove;
    double x = 0;
    double y = 0;
    int questionId = 0;
    bool yes = false;
    Key key = Key::Space;
    // How far a wheel turned, in notches of a mouse wheel (a trackpad's
    // movement comes in fractions): positive toward the user, which scrolls
    // a page down as a finger moving up does.
    double notches = 0;
    bool shift = false;  // Shift was held with the key
    MediaCommand media = MediaCommand::Play;
};

}  // namespace vantora::platform

// The runtime's own input. A backend translates its device events into these
// at the border: mouse and the first finger alike become the one pointer.
#pragma once

namespace vantora::platform {

enum class Key { Space, R, Enter };
inline constexpr int kKeyCount = 3;

struct InputEvent {
    enum class Kind {
        PointerDown,  // x, y in window pixels
        PointerMove,
        PointerUp,
        Back,         // Escape, Backspace, the Android back key
        Answer,       // questionId, yes
        KeyDown,      // key; auto-repeat is not sent
        KeyUp,
        Resize,       // the display changed size
        Quit,         // the window was closed
        Wheel,        // x, y where the pointer is, in window pixels; notches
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
};

}  // namespace vantora::platform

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
    };
    Kind kind = Kind::PointerMove;
    double x = 0;
    double y = 0;
    int questionId = 0;
    bool yes = false;
    Key key = Key::Space;
};

}  // namespace vantora::platform

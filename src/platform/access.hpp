// What a control is to the keyboard and to assistive technology: its role,
// its name, its value and state. A control says it once (Control::access),
// and the focus order, the keys that step it and the screen reader's mirror
// in the browser all read it from there.
#pragma once

#include <string>

#include "platform/services.hpp"

namespace vantora::platform {

enum class Role {
    None,  // neither focused nor mirrored
    Text,  // words to read; never focused
    Button,
    SpinButton,  // a value between min and max in steps: a digit wheel, a number
    Option,      // a row of a list to choose from
    Switch,      // on or off (checked)
};

// Which answer of a question a control gives: Y presses the yes, N the no,
// Enter with nothing focused the yes, and Escape (the back key) the cancel,
// or the no where there is no cancel.
enum class Answer { None, Yes, No, Cancel };

struct Access {
    Role role = Role::None;
    std::string name;
    // A spin button's value, its range and one step of it, and the words
    // for its value ("1.0", "7").
    double value = 0, min = 0, max = 0, step = 1;
    std::string valueText;
    bool checked = false;  // a switch that is on
    bool enabled = true;   // takes taps now; a disabled control is not focused
    bool current = false;  // marks the screen shown (a menu button)
    Answer answer = Answer::None;
    // Left and Right are the control's own while it has the focus (a chart
    // that turns its pages), not a move of the focus.
    bool ownsSideArrows = false;
    bool operator==(const Access&) const = default;
};

// A control as the mirror shows it: its description, where it stands in
// window pixels, and whether it has the keyboard's focus.
struct AccessItem {
    Access access;
    Rect bounds;
    bool focused = false;
    bool operator==(const AccessItem&) const = default;
};

// Whether a control of this description takes the keyboard's focus.
inline bool focusable(const Access& a) {
    return a.enabled && a.role != Role::None && a.role != Role::Text;
}

}  // namespace vantora::platform

// Where a confirmation dialog stands: its box centred on a point, OK 260
// units left of it and Cancel 15 right of it, both 25 below, over
// everything, on a shade that dims the whole visible area. While it is up
// the shade holds the screen: a touch or the wheel, inside the box or not,
// reaches only the dialog (only OK and Cancel act), never the screen beneath
// nor the menu bar; a key reaches only the dialog.
#pragma once

#include <string>

#include "base/picture_control.hpp"
#include "engine/control.hpp"
#include "engine/runtime.hpp"

namespace vantora {

// The box of a confirmation dialog: its picture carries the question, which
// a screen reader reads from here. It holds the keys while it is shown.
class QuestionBox : public PictureControl {
public:
    QuestionBox(Context& ctx, std::string name, std::string pictureName, std::string question);
    platform::Access access() const override;

private:
    std::string question_;
};

// A dialog's answer: its OK is the yes, its Cancel the no (Y, N, Enter and
// Escape press them).
platform::Access answerOf(const char* label, platform::Answer answer);

void placeConfirmDialog(platform::Runtime& rt, platform::Control& box, platform::Control& ok,
                        platform::Control& cancel, double centreX, double centreY);

}  // namespace vantora

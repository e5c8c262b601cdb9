/*
 * Places a confirmation dialog and describes its parts to a screen reader. The caller passes in
 * the box and both buttons; they are put on one layer and positioned from a single centre point,
 * and the box is set to hold touches and keys. The question is spoken as text, and a button's
 * description also carries the answer it stands for.
 */
#include "core/base/confirm_dialog.hpp"

#include "core/base/spoken.hpp"

namespace vantora {

namespace {
constexpr double kOkLeftOfCentre = 260, kCancelRightOfCentre = 15, kButtonsBelowCentre = 25;
// Above the rows, the text and the scroll track; below the menu bar.
constexpr int kDialogLayer = 7;

void placeOnTop(platform::Control& c, double x, double y) {
    c.x = x;
    c.y = y;
    c.layer = kDialogLayer;
}
}  // namespace

// The base class is initialised first and gets a copy of the question; only then may the member
// move from it.
QuestionBox::QuestionBox(Context& ctx, std::string name, std::string pictureName,
                         std::string question)
    : PictureControl(ctx, std::move(name), std::move(pictureName), question),
      question_(std::move(question)) {}

platform::Access QuestionBox::access() const {
    return accessOf(platform::Role::Text, question_);
}

platform::Access answerOf(const char* label, platform::Answer answer) {
    platform::Access a = accessOf(platform::Role::Button, label);
    a.answer = answer;
    return a;
}

void placeConfirmDialog(const platform::Runtime& rt, platform::Control& box,
                        platform::Control& ok, platform::Control& cancel, double centreX,
                        double centreY) {
    // The box's size must be known by now, since its corner is derived from it: a 600 by 300 box
    // centred on (360, 640) starts at (60, 490), with OK at (100, 665) and Cancel at (375, 665).
    const platform::Rect size = rt.bounds(box);
    placeOnTop(box, centreX - size.w / 2, centreY - size.h / 2);
    box.blocksTouchesBelow = true;
    box.holdsKeys = true;
    placeOnTop(ok, centreX - kOkLeftOfCentre, centreY + kButtonsBelowCentre);
    placeOnTop(cancel, centreX + kCancelRightOfCentre, centreY + kButtonsBelowCentre);
}

}  // namespace vantora

#include "base/confirm_dialog.hpp"

#include "base/spoken.hpp"

namespace vantora {

namespace {
constexpr double kOkLeftOfCentre = 260, kCancelRightOfCentre = 15, kButtonsBelowCentre = 25;
// Above everything of the screen: the rows, the text, the scroll track, the
// menu bar and the back control; the dialog above its shade.
constexpr int kShadeLayer = 12, kDialogLayer = 13;
// As the backends' own questions dim what lies under them.
constexpr platform::Color kShadeColor{0, 0, 0, 140};

// Dims whatever part of the screen is shown, and keeps it from every touch.
class objDialogShade : public platform::Control {
public:
    explicit objDialogShade(platform::Runtime& rt) : Control("objDialogShade"), rt_(rt) {
        layer = kShadeLayer;
        holdsScreen = true;
    }
    void onDraw(platform::Renderer& renderer) override {
        renderer.fillRect(rt_.currentView().area, kShadeColor);
    }

private:
    platform::Runtime& rt_;
};

void placeOnTop(platform::Control& c, double x, double y) {
    c.x = x;
    c.y = y;
    c.layer = kDialogLayer;
}
}  // namespace

QuestionBox::QuestionBox(Context& ctx, std::string name, std::string pictureName,
                         std::string question)
    : PictureControl(ctx, std::move(name), std::move(pictureName), question),
      question_(std::move(question)) {}

platform::Access QuestionBox::access() const { return accessOf(platform::Role::Text, question_); }

platform::Access answerOf(const char* label, platform::Answer answer) {
    platform::Access a = accessOf(platform::Role::Button, label);
    a.answer = answer;
    return a;
}

void placeConfirmDialog(platform::Runtime& rt, platform::Control& box, platform::Control& ok,
                        platform::Control& cancel, double centreX, double centreY) {
    rt.create<objDialogShade>(rt);
    const platform::Rect size = rt.bounds(box);
    placeOnTop(box, centreX - size.w / 2, centreY - size.h / 2);
    box.holdsKeys = true;
    placeOnTop(ok, centreX - kOkLeftOfCentre, centreY + kButtonsBelowCentre);
    placeOnTop(cancel, centreX + kCancelRightOfCentre, centreY + kButtonsBelowCentre);
}

}  // namespace vantora

/*
 * Lets the user choose a digit from 0 to 9 as the frequency of one shout. varUpdateFrequencyIndex
 * says which shout, so it must be set before this screen is used; the name label and the buttons
 * both read it. Touches and digit keys go through the same press and release handlers, which lead
 * to choose(): it changes the loaded record, stores it and returns to the editor.
 */
#include "editing/frequency_picker_screen.hpp"

#include <string>

#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "base/view_scaling.hpp"
#include "editing/editing_screens.hpp"
#include "platform/virtual_screen.hpp"
#include "shouts/shout_catalogue.hpp"
#include "storage/workout_records.hpp"

namespace vantora {

namespace {

using platform::Font;
using platform::kVirtualCentreX;

constexpr double kTitleY = 110, kInstructionsY = 180, kShoutNameY = 300;
// A keypad: 1 2 3 / 4 5 6 / 7 8 9 over a 0 in the middle.
constexpr double kColumnX[] = {115, 295, 475};
constexpr double kRowY[] = {420, 590, 760, 930};
constexpr int kColumns = 3;
// Only button 4 waits for the finger to be lifted over it.
constexpr int kDigitActingOnRelease = 4;
constexpr double kOutlineMargin = 0.6;
constexpr platform::Color kOutlineColour{235, 235, 240, 255};

// Empty when the index has no shout row.
std::string shoutBeingSet(const AppState& st) {
    const ShoutRow* row = shoutRow(st, st.varUpdateFrequencyIndex);
    return row ? row->name : std::string();
}

void placeOnKeypad(objNumberButton& button) {
    // 0 is placed apart, since the formula below would give it index -1, outside both arrays.
    if (button.digit == 0) {
        button.at(kColumnX[1], kRowY[3]);
        return;
    }
    // Digit 6 has i = 5: column 5 % 3 = 2 and row 5 / 3 = 1, so it stands at 475, 590.
    const int i = button.digit - 1;
    button.at(kColumnX[i % kColumns], kRowY[i / kColumns]);
}

}  // namespace

objNumberButton::objNumberButton(Context& ctx, int digit)
    : PictureControl(ctx, "objNumberButton" + std::to_string(digit), "sprNumberButton", ""),
      digit(digit),
      actsOnRelease(digit == kDigitActingOnRelease) {}

// A button chooses in just one of its two handlers, so a press followed by a release never stores
// twice.
void objNumberButton::onPressed() {
    if (!actsOnRelease) choose();
}

void objNumberButton::onReleasedOver() {
    if (actsOnRelease) choose();
}

void objNumberButton::onKey(platform::Key key, bool down) {
    // Each button answers its own digit alone. Key down stands for the press and key up for the
    // release, so key 4 acts as it comes up.
    if (platform::digitOf(key) != digit) return;
    if (down)
        onPressed();
    else
        onReleasedOver();
}

platform::Access objNumberButton::access() const {
    return accessOf(platform::Role::Button, std::to_string(digit));
}

// The whole record is stored at once; the editor then reads it back and
// opens at the row just edited.
void objNumberButton::choose() {
    AppState& st = ctx.st;
    playSound(ctx, kClickSound);
    // A reference, so that the digit lands in the loaded record itself before that is written
    // below.
    std::vector<double>& frequencies = loadedFrequencies(st);
    const double id = st.varUpdateFrequencyIndex;
    // Checked while still a double, because converting a negative value to size_t is undefined.
    // With 12 frequencies, 0 to 11 pass; for another index no frequency changes, but the record is
    // still written and the editor still opens.
    if (id >= 0 && id < static_cast<double>(frequencies.size()))
        frequencies[static_cast<std::size_t>(id)] = digit;
    scrWriteWorkoutData(ctx, st.varWorkoutId);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmEdit));
}

void objNumberButton::onDraw(platform::Renderer& renderer) {
    PictureControl::onDraw(renderer);
    scrDrawOnCenter(ctx, *this, Font::Medium, std::to_string(digit));
}

objLabelShoutName::objLabelShoutName(Context& ctx, double x, double y)
    : AppControl(ctx, "objLabelShoutName") {
    // The parameters hide the members of the same name, so this-> is needed.
    this->x = x;
    this->y = y;
}

platform::Access objLabelShoutName::access() const {
    return accessOf(platform::Role::Text, shoutBeingSet(ctx.st));
}

void objLabelShoutName::onDraw(platform::Renderer& renderer) {
    const std::string name = shoutBeingSet(ctx.st);
    scrDrawOnCenter(ctx, *this, Font::Medium, name);
    const platform::Size size = renderer.measureText(Font::Medium, name);
    // The margin counts from the centre, so 0.6 makes the frame 1.2 times the text's size: a name
    // 200 wide gets a frame 240 wide, 20 beyond it on each side.
    const double dx = kOutlineMargin * size.w, dy = kOutlineMargin * size.h;
    renderer.outlineRect({x - dx, y - dy, 2 * dx, 2 * dy}, kOutlineColour);
}

void createRmNumberPicker(Context& ctx) {
    ctx.rt.create<TextLabel>(ctx, "objLabelSelectFrequency", "Select Frequency", Font::Medium,
                             kVirtualCentreX, kTitleY);
    ctx.rt.create<TextLabel>(ctx, "objLabelInstructions", "0 = Never / 9 = Often", Font::Small,
                             kVirtualCentreX, kInstructionsY);
    ctx.rt.create<objLabelShoutName>(ctx, kVirtualCentreX, kShoutNameY);
    // Position depends on the digit and not on the order of creation: 0 is made first but stands
    // at the bottom.
    for (int digit = 0; digit <= 9; ++digit)
        placeOnKeypad(ctx.rt.create<objNumberButton>(ctx, digit));
    ctx.rt.create<objScaleView>(ctx);
}

}  // namespace vantora

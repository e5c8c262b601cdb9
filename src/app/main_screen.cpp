#include "app/main_screen.hpp"

#include <algorithm>
#include <cmath>

#include "app/announcer.hpp"
#include "base/main_display.hpp"
#include "base/pictures.hpp"
#include "base/screen_id.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/text_label.hpp"
#include "base/text_placement.hpp"
#include "base/time_display.hpp"
#include "base/timer_state.hpp"
#include "base/view_scaling.hpp"
#include "platform/virtual_screen.hpp"
#include "shell/ad_block.hpp"
#include "shell/menu_bar.hpp"
#include "shouts/workout_catalogue.hpp"
#include "util/number_text.hpp"
#include "workout/call_display.hpp"
#include "workout/cue_scheduler.hpp"
#include "workout/round_timer.hpp"
#include "workout/shout_scheduler.hpp"
#include "workout/start_controls.hpp"
#include "workout/workout_frame.hpp"

namespace vantora {

namespace {

using platform::Font;

// The layout on the 720 × 1280 virtual screen, top to bottom: the workout,
// the round counter, the round timer (the largest thing), the call on screen,
// the rest timer,
// the four parameters under their labels, and the start and reset controls
// low down where a gloved hand finds them, above the menu bar. The panels and
// the row of fields share the margins: the four fields stand evenly across
// the panels' width, each label over its field and no wider.
constexpr double kMargin = 20;
constexpr double kPanelWidth = findPicture("sprRoundTimer")->w;
constexpr double kWorkoutY = 44, kRoundNumberY = 186, kRoundTimerY = 294, kRestTimerY = 626;
// The call on screen has its own strip between the two timers.
constexpr double kCallY = 522, kCallHeight = 96;
// Laid over the round timer's panel while a cue's flash lasts, clear of the
// dark outside its rounded corners (of 24 units: within 8 of the corner's
// square on either side lies most of what the curve leaves out).
constexpr platform::Color kFlashLight{255, 255, 255, 110};
constexpr double kPanelCorner = 8;
constexpr double kLabelTop = 744, kLabelHeight = 36, kFieldY = 782;
constexpr int kFields = 4;
constexpr double kFieldWidth = findPicture("sprRoundLength")->w;
constexpr double kFieldGap = (kPanelWidth - kFields * kFieldWidth) / (kFields - 1);
constexpr double kControlsY = 930;
constexpr double kResetX = 480;

struct FieldLabelDef {
    const char* name;
    const char* text;
};
constexpr FieldLabelDef kFieldLabels[kFields] = {{"objLabelRoundLength", "Round Length"},
                                                 {"objLabelRestLength", "Rest Length"},
                                                 {"objLabelRounds", "Rounds"},
                                                 {"objLabelIntensity", "Intensity"}};

// A label over a parameter field, as wide as its field. The four share one
// size, the largest at which the longest of them fits, so the row reads as
// one. Its field says its words.
class FieldLabel : public TextLabel {
public:
    FieldLabel(Context& ctx, const FieldLabelDef& def, double x)
        : TextLabel(ctx, def.name, def.text, Font::Small, x, kLabelTop) {
        sizeOverride = platform::Size{kFieldWidth, kLabelHeight};
        spoken = false;
    }

    void onDraw(platform::Renderer&) override {
        double scale = 1;
        for (const FieldLabelDef& other : kFieldLabels)
            scale = std::min(scale, fitScale(ctx, font, other.text, *sizeOverride));
        const platform::Rect box = ctx.rt.bounds(*this);
        drawCentredIn(ctx, box, box, font, text, scale);
    }
};

template <class T>
T& at(Context& ctx, double x, double y) {
    T& c = ctx.rt.create<T>(ctx);
    c.x = x;
    c.y = y;
    return c;
}

}  // namespace

// The round timer counts down in round_timer.cpp; here is how it shows.
std::string objRoundTimer::text() const {
    if (gettingReady(ctx.st)) return formatTimeDisplay(std::ceil(ctx.st.varGetReadyTime));
    return formatTimeDisplay(ctx.st.varCurrentRoundTime);
}
// The panel less its four corners: a column of its whole height and the two
// sides between the corners.
void objRoundTimer::drawOverPicture(platform::Renderer& renderer) {
    if (ctx.st.varCueFlashFrames <= 0) return;
    const platform::Rect b = ctx.rt.bounds(*this);
    const double r = kPanelCorner;
    renderer.fillRect({b.x + r, b.y, b.w - 2 * r, b.h}, kFlashLight);
    renderer.fillRect({b.x, b.y + r, r, b.h - 2 * r}, kFlashLight);
    renderer.fillRect({b.x + b.w - r, b.y + r, r, b.h - 2 * r}, kFlashLight);
}
int objRoundTimer::look() const { return static_cast<int>(ctx.st.varRoundTimerImageIndex); }

objRestTimer::objRestTimer(Context& ctx)
    : MainDisplay(ctx, "objRestTimer", "sprRestTimer", Font::Medium, "Rest time") {}
std::string objRestTimer::text() const { return formatTimeDisplay(ctx.st.varCurrentRestTime); }
int objRestTimer::look() const { return static_cast<int>(ctx.st.varRestTimerImageIndex); }

objRoundNumber::objRoundNumber(Context& ctx)
    : MainDisplay(ctx, "objRoundNumber", "sprRoundNumber", Font::Medium) {}
std::string objRoundNumber::text() const { return roundNumberText(ctx.st); }

MainField::MainField(Context& ctx, std::string name, std::string picture, platform::Font font,
                     Answers answers, std::string label)
    : MainDisplay(ctx, std::move(name), std::move(picture), font, std::move(label)),
      answers_(answers) {}

platform::Access MainField::access() const {
    platform::Access a = accessOf(platform::Role::Button, labelled(label_, text()));
    a.enabled = !timerRunning(ctx.st);
    return a;
}

// A touch is held over a control also in the frame it went down in, so the
// fields that answer a hold need no press of their own.
void MainField::onPressed() {
    if (answers_ == Answers::Press) tapped();
}

void MainField::onHeld() {
    if (answers_ == Answers::Held) tapped();
}

// While a countdown runs every tap is ignored, without a sound.
void MainField::tapped() {
    if (timerRunning(ctx.st)) return;
    playSound(ctx, kClickSound);
    open();
}

objWorkoutName::objWorkoutName(Context& ctx)
    : MainField(ctx, "objWorkoutName", "sprWorkoutName", Font::Small, Answers::Press,
                "Workout Name") {}
std::string objWorkoutName::text() const {
    return std::string(workoutName(ctx.st, ctx.st.varWorkoutId));
}
void objWorkoutName::open() {
    ctx.st.varLastRoom = screenIndex(ScreenId::rmMain);
    ctx.rt.gotoScreen(screenIndex(ScreenId::rmSelectWorkout));
}

ParameterField::ParameterField(Context& ctx, std::string name, Answers answers, std::string label)
    : MainField(ctx, std::move(name), "sprRoundLength", Font::Medium, answers, std::move(label)) {}
void ParameterField::open() { ctx.rt.gotoScreen(screenIndex(ScreenId::rmWorkoutParameterSet)); }

objRoundLength::objRoundLength(Context& ctx)
    : ParameterField(ctx, "objRoundLength", Answers::Press, kFieldLabels[0].text) {}
std::string objRoundLength::text() const { return ctx.st.varRoundLengthDisplay; }

objRestLength::objRestLength(Context& ctx)
    : ParameterField(ctx, "objRestLength", Answers::Held, kFieldLabels[1].text) {}
std::string objRestLength::text() const { return ctx.st.varRestLengthDisplay; }

objRoundQuantity::objRoundQuantity(Context& ctx)
    : ParameterField(ctx, "objRoundQuantity", Answers::Held, kFieldLabels[2].text) {}
std::string objRoundQuantity::text() const { return wholeNumberText(ctx.st.varRoundQuantity); }

objIntensity::objIntensity(Context& ctx)
    : ParameterField(ctx, "objIntensity", Answers::Held, kFieldLabels[3].text) {}
std::string objIntensity::text() const { return intensityText(ctx.st.varIntensity); }

void createRmMain(Context& ctx) {
    auto& rt = ctx.rt;
    rt.create<TextLabel>(ctx, "objLabelWorkoutName", "Workout Name", Font::Small,
                         platform::kVirtualCentreX, 24)
        .spoken = false;  // the workout's field says it
    at<objWorkoutName>(ctx, kMargin, kWorkoutY);
    at<objRoundNumber>(ctx, kMargin, kRoundNumberY);
    auto& timer = at<objRoundTimer>(ctx, kMargin, kRoundTimerY);
    at<objRestTimer>(ctx, kMargin, kRestTimerY);
    rt.create<objCallDisplay>(ctx, kMargin, kCallY, kPanelWidth, kCallHeight);

    double fieldX[kFields];
    for (int i = 0; i < kFields; ++i) {
        fieldX[i] = kMargin + i * (kFieldWidth + kFieldGap);
        rt.create<FieldLabel>(ctx, kFieldLabels[i], fieldX[i]);
    }
    at<objRoundLength>(ctx, fieldX[0], kFieldY);
    at<objRestLength>(ctx, fieldX[1], kFieldY);
    at<objRoundQuantity>(ctx, fieldX[2], kFieldY);
    at<objIntensity>(ctx, fieldX[3], kFieldY);

    createStartControls(ctx, kMargin, kResetX, kControlsY);
    auto& shouts = rt.create<objTimerShoutController>(ctx);
    auto& cues = rt.create<objTimerSoundController>(ctx);
    rt.create<objWorkoutFrame>(ctx, timer, shouts, cues);
    rt.create<objAnnouncer>(ctx);
    rt.create<objAdBlock>(ctx);
    createMenuBar(ctx, MenuEntry::Main);
}

void enterRmMain(Context& ctx) {
    ctx.sv.device.powerSavingOff();
    scrScaleView(ctx);
}

}  // namespace vantora

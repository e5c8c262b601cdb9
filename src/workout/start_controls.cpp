#include "workout/start_controls.hpp"

#include <algorithm>

#include "base/pictures.hpp"
#include "base/sounds.hpp"
#include "base/spoken.hpp"
#include "base/stand_in.hpp"
#include "base/text_placement.hpp"
#include "base/time_setting.hpp"
#include "base/timer_state.hpp"
#include "history/workout_log.hpp"
#include "shouts/shout_pool.hpp"
#include "stats/shout_stats.hpp"
#include "storage/workout_records.hpp"
#include "workout/round_timer.hpp"

namespace vantora {

namespace {

constexpr const char* kStartControl = "objStartButton";
constexpr const char* kRunningIndicator = "objTimerRunningAnimation";
constexpr double kIndicatorX = 0;
constexpr double kIndicatorY = 1168;
constexpr int kIndicatorFrames = findPicture("sprTimerRunningAnimation")->frames;
constexpr int kFramesPerIndicatorLook = 4;

// While a countdown runs the control shows a pause sign, but a tap does not
// pause: the words under it say what does, in the strip above the running
// indicator.
constexpr const char* kHoldToPause = "Hold to pause";
constexpr double kHintHeight = 36;

// The get-ready count ticks in this many last seconds.
constexpr double kGetReadyTicks = 3;

void setReset(Context& ctx, bool enabled) {
    for (platform::Control* c : ctx.rt.find("objResetButton")) {
        if (auto* reset = dynamic_cast<objResetButton*>(c)) reset->enable(enabled);
    }
}

void addRunningIndicator(Context& ctx) {
    ctx.rt.create<objTimerRunningAnimation>(ctx, kIndicatorX, kIndicatorY);
}

// A Start on the first round at its full length, with the timer still,
// begins the get-ready count, or resumes the one a hold paused (its time is
// kept). Nothing before a later round, nor after a paused round.
void beginGetReady(AppState& st, double roundSeconds) {
    if (gettingReady(st) || timerRunning(st) || st.varTimerMode != "round") return;
    if (st.varCurrentRoundNumber != 1 || roundSeconds <= 0 || st.varGetReadySeconds <= 0) return;
    st.varGetReadyTime = st.varGetReadySeconds;
    st.varGetReadyTick = std::min(kGetReadyTicks, st.varGetReadySeconds);
}

void pauseOrRun(Context& ctx, objStartButton& button, double& running, bool isRound) {
    if (running != 0 && button.varPauseCounter > objStartButton::kHoldFramesToPause) {
        running = 0;
        showTimerStopped(ctx);
        if (isRound) ctx.st.varMenuHighlight = 0;  // the menu bar marks the main screen again
        removeRunningIndicator(ctx);
    } else {
        running = 1;
        button.frame = 1;
        setReset(ctx, false);
        addRunningIndicator(ctx);
    }
}

}  // namespace

// A screen entered while a countdown runs (the back key leads back to it)
// shows the countdown running; a paused or stopped one shows the idle look.
objStartButton::objStartButton(Context& ctx) : AppControl(ctx, kStartControl) {
    picture = "sprStartButton";
    frame = timerRunning(ctx.st) ? 1 : 0;
}

void objStartButton::onPressed() { scrStartButtonLeftPressed(ctx, *this); }

void objStartButton::onHeld() { hold(); }

// Counted once per frame, however many ways (finger, Space) it is held.
void objStartButton::hold() {
    if (lastHeldFrame_ == ctx.rt.frameNumber()) return;
    lastHeldFrame_ = ctx.rt.frameNumber();
    varPauseCounter += 1;
    if (varPauseCounter > kHoldFramesToPause) {
        scrStartButtonLeftPressed(ctx, *this);
        varPauseCounter = -1000000;
    }
}

void objStartButton::onReleasedOver() { varPauseCounter = 0; }

void objStartButton::onLeft() {
    if (varPauseCounter > 0) varPauseCounter = 0;
}

void objStartButton::onScreenReleased() { varPauseCounter = 0; }

void objStartButton::onKey(platform::Key key, bool down) {
    if (key != platform::Key::Space) return;
    if (down)
        onPressed();
    else
        onReleasedOver();
}

void objStartButton::onKeyHeld(platform::Key key) {
    if (key == platform::Key::Space) hold();
}

void objStartButton::onDraw(platform::Renderer& renderer) {
    drawPictureOrStandIn(ctx, *this, frame == 0 ? "Start" : "Running");
    const platform::Rect box = ctx.rt.bounds(*this);
    if (frame == 1) {
        const platform::Rect hint{box.x, box.y + box.h, box.w, kHintHeight};
        drawCentredIn(ctx, hint, hint, platform::Font::Small, kHoldToPause);
    }
    if (varPauseCounter <= 3) return;
    renderer.fillRect({box.x, box.y - 20, varPauseCounter * box.w / kHoldFramesToPause, 10},
                      {128, 128, 128, 255});
}

// A press while it runs does not pause: its name says what does.
platform::Access objStartButton::access() const {
    return accessOf(platform::Role::Button,
                    frame == 0 ? "Start" : std::string("Running. ") + kHoldToPause);
}

// Disabled from the start when the screen is entered while a countdown runs.
objResetButton::objResetButton(Context& ctx) : AppControl(ctx, "objResetButton") {
    picture = "sprResetButton";
    enable(!timerRunning(ctx.st));
}

void objResetButton::enable(bool enabled) {
    varResetEnabled = enabled ? 1 : 0;
    frame = enabled ? 0 : 1;
}

void objResetButton::onDraw(platform::Renderer&) { drawPictureOrStandIn(ctx, *this, "Reset"); }

platform::Access objResetButton::access() const {
    platform::Access a = accessOf(platform::Role::Button, "Reset");
    a.enabled = varResetEnabled != 0;
    return a;
}

// A press while the timer runs does nothing, not even the click.
void objResetButton::onPressed() {
    if (varResetEnabled == 0) return;
    playSound(ctx, kClickSound);
    scrResetTimer(ctx);
}

void objResetButton::onKey(platform::Key key, bool down) {
    if (key == platform::Key::R && down) onPressed();
}

objTimerRunningAnimation::objTimerRunningAnimation(Context& ctx, double x, double y)
    : AppControl(ctx, kRunningIndicator) {
    this->x = x;
    this->y = y;
    picture = "sprTimerRunningAnimation";
}

void objTimerRunningAnimation::onFrame() {
    frame = static_cast<int>(ctx.rt.frameNumber() / kFramesPerIndicatorLook % kIndicatorFrames);
}

void scrStartButtonLeftPressed(Context& ctx, objStartButton& button) {
    AppState& st = ctx.st;
    if (!timerRunning(st)) playSound(ctx, kClickSound);

    scrReadWorkoutData(ctx, st.varWorkoutId);
    scrSetListShout(ctx, st.varWorkoutId);

    const double roundSeconds = timeSettingSeconds(roundLength(st));
    if (st.varCurrentRoundTime == roundSeconds) {
        st.varRoundStartTrigger = st.varCurrentRoundTime;
        st.varEndOfRoundWarningTrigger = timeSettingSeconds(endOfRoundWarningTime(st));
        st.varRepeatingChimeTrigger =
            st.varCurrentRoundTime - timeSettingSeconds(repeatingChimeInterval(st));
        if (st.varCurrentRoundNumber == 1) {
            logWorkout(ctx);  // one reset by nothing but this start
            scrResetLastStats(ctx);
            markWorkoutStart(ctx);
        }
        beginGetReady(st, roundSeconds);
    }

    if (st.varTimerMode == "round")
        pauseOrRun(ctx, button, st.varRoundTimerRunning, true);
    else if (st.varTimerMode == "rest")
        pauseOrRun(ctx, button, st.varRestTimerRunning, false);

    st.varTimerMode = st.varCurrentRoundTime > 0 ? "round" : "rest";
}

void showTimerStopped(Context& ctx) {
    setReset(ctx, true);
    for (platform::Control* c : ctx.rt.find(kStartControl)) c->frame = 0;
}

void removeRunningIndicator(Context& ctx) { ctx.rt.removeAll(kRunningIndicator); }

objStartButton* startControl(Context& ctx) {
    return dynamic_cast<objStartButton*>(ctx.rt.first(kStartControl));
}

void createStartControls(Context& ctx, double startX, double resetX, double y) {
    auto& start = ctx.rt.create<objStartButton>(ctx);
    start.x = startX;
    start.y = y;
    auto& reset = ctx.rt.create<objResetButton>(ctx);
    reset.x = resetX;
    reset.y = y;
    if (timerRunning(ctx.st)) addRunningIndicator(ctx);
}

}  // namespace vantora

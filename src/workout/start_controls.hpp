// The start control (a press starts or resumes, a hold of more than 60
// frames pauses), the reset control, and the running indicator.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objStartButton : public AppControl {
public:
    explicit objStartButton(Context& ctx);

    void onPressed() override;
    void onHeld() override;
    void onReleasedOver() override;
    // A touch that slides off ends its hold: the bar goes, and the next hold
    // counts from 0. Once a hold has paused, the same touch cannot act again
    // by coming back; its lift anywhere ends that too.
    void onLeft() override;
    void onScreenReleased() override;
    // Space acts as a finger on the control: down is a press, each frame it
    // stays down is a hold, up is a release over it.
    void onKey(platform::Key key, bool down) override;
    void onKeyHeld(platform::Key key) override;
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;

    // Frames the current touch has been held over the control; −1000000 once
    // a hold has paused, so the same hold cannot act again.
    double varPauseCounter = 0;

    static constexpr double kHoldFramesToPause = 60;

private:
    void hold();
    std::uint64_t lastHeldFrame_ = 0;
};

class objResetButton : public AppControl {
public:
    explicit objResetButton(Context& ctx);
    void onPressed() override;
    // R on a keyboard presses it.
    void onKey(platform::Key key, bool down) override;
    void onDraw(platform::Renderer& renderer) override;
    platform::Access access() const override;
    // Accepts presses or not, and shows it.
    void enable(bool enabled);

    double varResetEnabled = 1;
};

// No behaviour of its own: its picture loops where it stands.
class objTimerRunningAnimation : public AppControl {
public:
    objTimerRunningAnimation(Context& ctx, double x, double y);
    void onFrame() override;
};

// Where a workout begins: reloads the workout and its pool, arms the first
// round's cues, clears the last workout's statistics, then runs or pauses.
void scrStartButtonLeftPressed(Context& ctx, objStartButton& button);

// The looks of a stopped timer on the main screen: the reset control enabled,
// the start control idle. From any other screen nothing is there to change.
void showTimerStopped(Context& ctx);

// Takes the running indicator off the main screen.
void removeRunningIndicator(Context& ctx);

// The start control of the current screen; null where there is none.
objStartButton* startControl(Context& ctx);

// The start and reset controls side by side at height y, as the timer stands:
// entered while a countdown runs, the start control looks running, the reset
// control is disabled and the running indicator shows.
void createStartControls(Context& ctx, double startX, double resetX, double y);

}  // namespace vantora

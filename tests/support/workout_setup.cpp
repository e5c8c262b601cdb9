/*
 * Prepares a workout, works the start button and notes each sound with the timer's state after the
 * frame that played it. configureWorkout comes first, as it resets the timer, moves the clock and
 * clears the sounds. A Listener keeps an index into the backend's list of played sounds and copies
 * what is new after each frame it runs. The start button helpers therefore run their frames
 * through the Listener: frames run on the app alone would leave their sounds to be collected
 * later, with a later state.
 */
#include "support/workout_setup.hpp"

#include <cmath>
#include <iomanip>

#include "base/timer_state.hpp"
#include "shouts/shout_catalogue.hpp"
#include "storage/workout_records.hpp"
#include "workout/round_timer.hpp"

namespace vantora::testing {

// Integer division splits the time into the four digits of mm:ss. 754 seconds give 1, 2, 3 and 4,
// that is 12:34. From 6000 seconds on, the first value is no longer a single digit.
void setTimeSetting(int seconds, double& minuteTens, double& minuteOnes, double& secondTens,
                    double& secondOnes) {
    minuteTens = seconds / 600;
    minuteOnes = seconds / 60 % 10;
    secondTens = seconds % 60 / 10;
    secondOnes = seconds % 10;
}

void configureWorkout(TestApp& app, const WorkoutSetup& w) {
    AppState& s = app.st();
    setTimeSetting(w.roundSeconds, s.varRoundMinuteTens, s.varRoundMinuteOnes, s.varRoundSecondTens,
                   s.varRoundSecondOnes);
    setTimeSetting(w.restSeconds, s.varRestMinuteTens, s.varRestMinuteOnes, s.varRestSecondTens,
                   s.varRestSecondOnes);
    setTimeSetting(w.endOfRoundWarning, s.varEndOfRoundMinuteTens, s.varEndOfRoundMinuteOnes,
                   s.varEndOfRoundSecondTens, s.varEndOfRoundSecondOnes);
    setTimeSetting(w.endOfRestWarning, s.varEndOfRestMinuteTens, s.varEndOfRestMinuteOnes,
                   s.varEndOfRestSecondTens, s.varEndOfRestSecondOnes);
    setTimeSetting(w.chimeInterval, s.varRepeatingChimeMinuteTens, s.varRepeatingChimeMinuteOnes,
                   s.varRepeatingChimeSecondTens, s.varRepeatingChimeSecondOnes);
    s.varRoundQuantity = w.rounds;
    s.varWorkoutId = w.workoutId;
    s.varIntensity = w.intensity;
    // Comes after all the settings, so that the reset finds the new ones.
    scrResetTimer(app.ctx());

    auto& clock = app.backend().clock;
    // Moves on to a whole millisecond at least a second ahead: from 1234.4 to 2235.
    clock.set(std::ceil(clock.nowMillis()) + 1000);
    app.runFrames(1, kExactFrameMs);
    // Sounds of the set-up and its frame are not part of what a test hears.
    app.clearSounds();
}

void writeWorkoutRecord(TestApp& app, double workoutId,
                        const std::vector<std::pair<int, double>>& frequencies) {
    AppState& s = app.st();
    // A copy, because row 0 is only borrowed to hold the record while it is written. Shouts that
    // are not in the list get a frequency of 0, and an id past the catalogue makes at() throw.
    const std::vector<double> loaded = s.arrWorkoutData.at(0);
    s.arrWorkoutData.at(0).assign(shoutCatalogue().size(), 0);
    for (const auto& [id, f] : frequencies) s.arrWorkoutData.at(0).at(id) = f;
    scrWriteWorkoutData(app.ctx(), workoutId);
    s.arrWorkoutData.at(0) = loaded;  // the press of Start is what loads it
}

void setAllCues(AppState& st, bool on) {
    const double v = on ? 1 : 0;
    st.varStartOfRoundToggle = v;
    st.varEndOfRoundToggle = v;
    st.varEndOfRoundWarningToggle = v;
    st.varEndOfRestWarningToggle = v;
    st.varRepeatingChimeToggle = v;
}

bool isStopped(const AppState& s) { return !timerRunning(s); }

// Call this only while a screen with the button is shown; the same goes for the helpers below that
// look a control up by name.
objStartButton& startButton(TestApp& app) {
    return dynamic_cast<objStartButton&>(*app.rt().first("objStartButton"));
}

platform::Control& resetButton(TestApp& app) { return *app.rt().first("objResetButton"); }

Point centreOf(TestApp& app, std::string_view controlName) {
    const platform::Rect r = app.rt().bounds(*app.rt().first(controlName));
    return {r.x + r.w / 2, r.y + r.h / 2};
}

Point betweenTheControls(TestApp& app) {
    const platform::Rect start = app.rt().bounds(*app.rt().first("objStartButton"));
    const platform::Rect reset = app.rt().bounds(*app.rt().first("objResetButton"));
    // The middle of the gap, with the reset button to the right: a start button from 100, 200
    // wide, and a reset button from 340 give x = (300 + 340) / 2 = 320.
    return {(start.x + start.w + reset.x) / 2, start.y + start.h / 2};
}

int runningIndicators(TestApp& app) { return app.rt().count("objTimerRunningAnimation"); }

// The frame is left out, so the same sound in another frame still counts as equal. The times may
// differ by less than 1e-9, which absorbs rounding.
bool operator==(const HeardSound& a, const HeardSound& b) {
    constexpr double kNano = 1e-9;
    return a.name == b.name && a.mode == b.mode && a.roundNumber == b.roundNumber &&
           std::fabs(a.roundTime - b.roundTime) < kNano &&
           std::fabs(a.restTime - b.restTime) < kNano;
}

std::ostream& operator<<(std::ostream& out, const HeardSound& s) {
    return out << std::setprecision(10) << "{" << s.name << " frame " << s.frame << ", " << s.mode
               << " " << s.roundNumber << ", round " << s.roundTime << ", rest " << s.restTime
               << "}";
}

// Starts at the end of the list, so sounds played before the Listener was made are not heard.
Listener::Listener(TestApp& app) : app_(app), seen_(app.backend().audio.played.size()) {}

void Listener::runFrames(int n, double millis) {
    for (int i = 0; i < n; ++i) {
        // One frame at a time, or every sound of the batch would get the state of its last frame.
        app_.runFrames(1, millis);
        collect();
    }
}

void Listener::collect() {
    const auto& played = app_.backend().audio.played;
    if (played.size() < seen_) seen_ = 0;  // the test cleared the record
    const AppState& s = app_.st();
    for (; seen_ < played.size(); ++seen_)
        heard_.push_back({played[seen_].name, played[seen_].frame, s.varTimerMode,
                          s.varCurrentRoundNumber, s.varCurrentRoundTime, s.varCurrentRestTime});
}

// Passes over sounds not yet collected; those already heard stay.
void Listener::skipToNow() { seen_ = app_.backend().audio.played.size(); }

std::vector<std::string> Listener::names() const {
    std::vector<std::string> out;
    for (const auto& h : heard_) out.push_back(h.name);
    return out;
}

std::vector<std::string> Listener::namesInFrame(std::uint64_t frame) const {
    std::vector<std::string> out;
    for (const auto& h : heard_)
        if (h.frame == frame) out.push_back(h.name);
    return out;
}

std::vector<HeardSound> Listener::shouts() const {
    std::vector<HeardSound> out;
    for (const auto& h : heard_)
        if (isShoutSound(h.name)) out.push_back(h);
    return out;
}

std::vector<HeardSound> Listener::nonShouts() const {
    std::vector<HeardSound> out;
    for (const auto& h : heard_)
        if (!isShoutSound(h.name)) out.push_back(h);
    return out;
}

bool isShoutSound(std::string_view name) {
    for (const ShoutDef& s : shoutCatalogue())
        if (s.sound1 == name || s.sound2 == name) return true;
    return false;
}

// Leaves the pointer down, so a release has to follow.
void pressStart(TestApp& app, Listener& ear) {
    const Point p = centreOf(app, "objStartButton");
    app.pressAt(p.x, p.y);
    ear.runFrames(1);
}

void releaseStart(TestApp& app, Listener& ear) {
    const Point p = centreOf(app, "objStartButton");
    app.releaseAt(p.x, p.y);
    ear.runFrames(1);
}

void tapStart(TestApp& app, Listener& ear) {
    pressStart(app, ear);
    releaseStart(app, ear);
}

void holdStartToPause(TestApp& app, Listener& ear) {
    const Point p = centreOf(app, "objStartButton");
    app.pressAt(p.x, p.y);
    // With the release's own frame, 62 frames run in all, and the sounds of each are collected.
    ear.runFrames(61);
    releaseStart(app, ear);
}

// Runs no frame, unlike TestApp::keyDown, so the caller can run it through a Listener.
void spaceDown(TestApp& app) {
    app.rt().pushInput({platform::InputEvent::Kind::KeyDown, 0, 0, 0, false, platform::Key::Space});
}

void spaceUp(TestApp& app) {
    app.rt().pushInput({platform::InputEvent::Kind::KeyUp, 0, 0, 0, false, platform::Key::Space});
}

}  // namespace vantora::testing

// Setting up a workout on the main screen and listening to it: the lengths,
// the cue times and the shouts a workout calls, the two controls, and a
// record of every sound with the timer's state in the frame it played.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/test_app.hpp"
#include "workout/start_controls.hpp"

namespace vantora::testing {

// A frame of 1/64 s. Its length in seconds is exact in binary, so every
// remaining time is an exact multiple of it: a threshold that a frame lands
// on is reached but not passed, and "strictly below" can be tested exactly.
inline constexpr double kExactFrameMs = 15.625;
inline constexpr double kFrame = kExactFrameMs / 1000;

// Points of the main screen, in virtual units, taken from where the controls
// stand: the centre of a control, and the gap between the start and the
// reset control, which is on neither of them.
struct Point {
    double x = 0, y = 0;
};
Point centreOf(TestApp& app, std::string_view controlName);
Point betweenTheControls(TestApp& app);

struct WorkoutSetup {
    int roundSeconds = 20;
    int restSeconds = 10;
    double rounds = 2;
    double workoutId = 1;
    double intensity = 1;
    int endOfRoundWarning = 5;
    int endOfRestWarning = 5;
    int chimeInterval = 7;
};

// The four digits of a time setting of `seconds` (below 100 minutes).
void setTimeSetting(int seconds, double& minuteTens, double& minuteOnes, double& secondTens,
                    double& secondOnes);

// Applies the setup and brings the timer to Ready through the reset routine.
// The clock is moved to a whole millisecond first (one frame while the timer
// stands still takes up the jump), so that later frames of kExactFrameMs are
// exact. Nothing played so far stays in the audio record.
void configureWorkout(TestApp& app, const WorkoutSetup& setup);

// Rewrites workout `workoutId`'s record in the settings file so that it calls
// only the listed shouts, (shout id, frequency); every other shout is 0.
void writeWorkoutRecord(TestApp& app, double workoutId,
                        const std::vector<std::pair<int, double>>& frequencies);

// All five cues on or off.
void setAllCues(AppState& st, bool on);

// Whether the timer stands still: neither the round nor the rest runs.
bool isStopped(const AppState& s);

objStartButton& startButton(TestApp& app);
platform::Control& resetButton(TestApp& app);
int runningIndicators(TestApp& app);

// One sound, with the timer's state at the end of the frame that played it
// (the schedulers run after the countdown, so these are the remaining times
// they compared).
struct HeardSound {
    std::string name;
    std::uint64_t frame = 0;
    std::string mode;
    double roundNumber = 0;
    double roundTime = 0;
    double restTime = 0;
};

// Equal when the names, modes and round numbers match and both times agree
// to a nanosecond; the frame number is not compared.
bool operator==(const HeardSound& a, const HeardSound& b);
std::ostream& operator<<(std::ostream& out, const HeardSound& s);

// Runs the app frame by frame and keeps every sound requested from then on.
class Listener {
public:
    explicit Listener(TestApp& app);

    void runFrames(int n, double millis = kExactFrameMs);
    // Runs until `done` holds (tested before every frame); whether it held.
    template <class Pred>
    bool runUntil(Pred done, int limit = 200'000, double millis = kExactFrameMs) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runFrames(1, millis);
        }
        return done();
    }

    const std::vector<HeardSound>& heard() const { return heard_; }
    std::vector<std::string> names() const;
    // The sounds of the frame `frame` only.
    std::vector<std::string> namesInFrame(std::uint64_t frame) const;
    std::vector<HeardSound> shouts() const;     // first and follow-up sounds of shouts
    std::vector<HeardSound> nonShouts() const;  // cues and clicks
    void clear() { heard_.clear(); }
    // Ignores what was played before now (after a test cleared the audio
    // record, or set a workout up again).
    void skipToNow();

private:
    void collect();
    TestApp& app_;
    std::size_t seen_;
    std::vector<HeardSound> heard_;
};

// Whether a name is a first or follow-up sound of the shout catalogue
// ("sndNone" included). "sndSteelDrumRepeatingChime" is both a shout and a
// cue sound; the setups here give the chime another sound.
bool isShoutSound(std::string_view name);

// Touches on the start control, each followed by the frames it takes: a
// press (one frame), a tap (press, then release in the next frame), and a
// pause by holding on for 61 frames and letting go.
void pressStart(TestApp& app, Listener& ear);
void releaseStart(TestApp& app, Listener& ear);
void tapStart(TestApp& app, Listener& ear);
void holdStartToPause(TestApp& app, Listener& ear);

// Key events of the Space key, as the desktop backend sends them.
void spaceDown(TestApp& app);
void spaceUp(TestApp& app);

}  // namespace vantora::testing

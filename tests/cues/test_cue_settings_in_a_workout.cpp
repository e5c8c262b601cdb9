// The cue settings as a user makes them, heard in the next workout after a
// restart: sounds picked on the pickers, times set on the time screens and
// cues switched off on the settings screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cues/cue_sounds.hpp"
#include "cues/sound_pickers.hpp"
#include "storage/settings_ini.hpp"
#include "support/pickers.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::dialPicker;
using testing::kExactFrameMs;
using testing::kFrame;
using testing::setTimeSetting;
using testing::TestApp;

struct Heard {
    std::string name;
    std::string mode;
    double round;
    double remaining;  // of the round, or of the rest in a rest
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.name << " (" << h.mode << " " << h.round << ", " << h.remaining << " s left)";
}

bool isCueSound(const std::string& name) {
    return name != "sndButton" && scrGetSoundDisplay(name) != "Not Found";
}

// Two rounds of 20 s with 15 s of rest, in "Bells Only", which calls no
// shouts: only cues and clicks sound.
void setUpShortWorkout(TestApp& app) {
    AppState& st = app.st();
    st.varWorkoutId = 0;
    setTimeSetting(20, st.varRoundMinuteTens, st.varRoundMinuteOnes, st.varRoundSecondTens,
                   st.varRoundSecondOnes);
    setTimeSetting(15, st.varRestMinuteTens, st.varRestMinuteOnes, st.varRestSecondTens,
                   st.varRestSecondOnes);
    st.varRoundQuantity = 2;
    scrWriteIni(app.ctx());
}

void pickSound(TestApp& app, const char* field, const std::string& sound) {
    app.tap(field);
    for (platform::Control* c : app.rt().find("objSoundSelector"))
        if (dynamic_cast<objSoundSelector*>(c)->mySoundName == sound) return app.tap(*c);
    FAIL() << sound << " is not offered on " << ::testing::PrintToString(app.screenId());
}

// Sets a cue time of under a minute through its time field and Save.
void setSeconds(TestApp& app, const char* field, const char* secondTens, const char* secondOnes,
                const char* save, int seconds) {
    app.tap(field);
    dialPicker(app, secondTens, seconds / 10);
    dialPicker(app, secondOnes, seconds % 10);
    app.tap(save);
}

// Starts the workout on the main screen and runs it to its end; the cues
// heard, with the remaining time the scheduler compared.
std::vector<Heard> runWorkout(TestApp& app) {
    std::size_t seen = app.backend().audio.played.size();
    app.tap("objStartButton");
    std::vector<Heard> heard;
    for (int i = 0; i < 10'000; ++i) {
        app.runFrames(1, kExactFrameMs);
        const AppState& st = app.st();
        for (; seen < app.backend().audio.played.size(); ++seen) {
            const std::string& name = app.backend().audio.played[seen].name;
            if (!isCueSound(name)) continue;
            const bool rest = st.varTimerMode == "rest";
            heard.push_back({name, st.varTimerMode, st.varCurrentRoundNumber,
                             rest ? st.varCurrentRestTime : st.varCurrentRoundTime});
        }
        if (st.varRoundTimerRunning == 0 && st.varRestTimerRunning == 0) break;
    }
    return heard;
}

std::vector<std::string> names(const std::vector<Heard>& heard) {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.name);
    return out;
}

// In the first frame strictly below the threshold.
void expectJustBelow(const Heard& h, double threshold) {
    EXPECT_LT(h.remaining, threshold) << h;
    EXPECT_GE(h.remaining, threshold - 2 * kFrame) << h;
}

TEST(CueSettingsInAWorkout, PickedSoundsAndSetTimesAreWhatTheNextWorkoutPlays) {
    TestApp first;
    first.startUp();
    setUpShortWorkout(first);
    first.tap("objSettingsButton");
    pickSound(first, "objStartOfRoundSoundSelection", "sndPianoStartOfRound");
    pickSound(first, "objEndOfRoundSoundSelection", "sndGuitarEndOfRound");
    pickSound(first, "objEndOfRoundWarningSelection", "sndSteelDrumEndOfRoundWarning");
    pickSound(first, "objEndOfRestWarningSelection", "sndPianoEndOfRestWarning");
    pickSound(first, "objRepeatingChimeSelection", "sndGuitarRepeatingChime");
    setSeconds(first, "objEndOfRoundWarningTime", "objEndOfRoundWarningSecondTens",
               "objEndOfRoundWarningSecondOnes", "objEndOfRoundWarningSave", 5);
    setSeconds(first, "objEndOfRestWarningTime", "objEndOfRestWarningSecondTens",
               "objEndRestOfWarningSecondOnes", "objEndOfRestWarningSave", 3);
    setSeconds(first, "objRepeatingChimeTime", "objRepeatingChimeSecondTens",
               "objRepeatingChimeSecondOnes", "objRepeatingChimeSave", 8);

    TestApp next(first.settingsDirectory());
    next.startUp();
    ASSERT_EQ(next.screenId(), ScreenId::rmMain);
    const std::vector<Heard> heard = runWorkout(next);

    // Chimes 8 s apart fall either side of the warning 5 s before the end.
    const std::vector<std::string> round{
        "sndPianoStartOfRound",    "sndGuitarRepeatingChime", "sndSteelDrumEndOfRoundWarning",
        "sndGuitarRepeatingChime", "sndGuitarEndOfRound",     "sndPianoEndOfRestWarning"};
    std::vector<std::string> both = round;
    both.insert(both.end(), round.begin(), round.end());
    ASSERT_EQ(names(heard), both);
    for (std::size_t r = 0; r < 2; ++r) {
        const Heard* h = &heard[r * round.size()];
        expectJustBelow(h[1], 20 - 8);
        expectJustBelow(h[2], 5);
        expectJustBelow(h[3], h[1].remaining - 8);
        EXPECT_EQ(h[5].mode, "rest");
        expectJustBelow(h[5], 3);
    }
}

TEST(CueSettingsInAWorkout, CuesSwitchedOffStaySilentAfterARestart) {
    TestApp first;
    first.startUp();
    setUpShortWorkout(first);
    first.tap("objSettingsButton");
    for (const char* toggle :
         {"objStartOfRoundSoundToggle", "objEndOfRestWarningToggle", "objRepeatingChimeToggle"})
        first.tap(toggle);

    TestApp next(first.settingsDirectory());
    next.startUp();
    const std::vector<std::string> round{"sndBoxingEndOfRoundWarning", "sndBoxingEndOfRound"};
    std::vector<std::string> both = round;
    both.insert(both.end(), round.begin(), round.end());
    EXPECT_EQ(names(runWorkout(next)), both);
}

}  // namespace
}  // namespace vantora

// The app's one table of sounds: every name the schedulers, the controls
// and the pickers can ask for is in it and reaches the audio; "sndNone" is
// asked for but silent; any other name plays nothing and is reported on the
// log once, however often it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/sound_table.hpp"
#include "base/sounds.hpp"
#include "support/test_app.hpp"
#include "support/workout_setup.hpp"

namespace vantora {
namespace {

using testing::Listener;
using testing::TestApp;

// Every audible sound, typed from the catalogues: the shouts' first sounds,
// their two follow-ups, the click and the cue families, and the names the
// cue settings fall back on when the settings file names none.
const std::vector<std::string> kAudible = {
    // Numbers, kicks, elbows and knees.
    "sndOne", "sndTwo", "sndThree", "sndFour", "sndFive", "sndSix", "sndSeven", "sndEight",
    "sndNine", "sndTen", "sndBackKick", "sndFrontKick", "sndHighKick", "sndLowKick", "sndSideKick",
    "sndHookKick", "sndRoundhouseKick", "sndSpinningHookKick", "sndSpinningSideKick",
    "sndFiveElbows", "sndTenElbows", "sndFiveKnees", "sndTenKnees",
    // Punches, exercises and their follow-ups.
    "sndLeftHook", "sndLeftStraight", "sndLeftHookRightStraight", "sndRightHook",
    "sndRightStraight", "sndRightHookLeftStraight", "sndUppercut", "sndJumpingJacks", "sndCrunches",
    "sndPlank", "sndPushUps", "sndJumpingSquats", "sndSideBridge", "sndLegRaises", "sndLunges",
    "sndStop", "sndGetUp",
    // Drills, combinations, fencing.
    "sndMove", "sndClinch", "sndDuck", "sndShoot", "sndSprawl", "sndSwitchLegs", "sndSwitchStance",
    "sndOneTwo", "sndOneTwoThree", "sndOneOneTwo", "sndOneTwoThreeTwo", "sndOneSixThreeTwo",
    "sndOneFourThreeSix", "sndOneOneFourThree", "sndFleche", "sndStepFleche", "sndLunge",
    "sndStepLunge", "sndOneBackward", "sndTwoBackward", "sndThreeBackward", "sndOneForward",
    "sndTwoForward", "sndThreeForward",
    // The click and the cue families; the last steel drum sound is also the
    // reaction-time shouts' beep.
    "sndButton", "sndBoxingStartOfRound", "sndBoxingEndOfRound", "sndBoxingEndOfRoundWarning",
    "sndBoxingEndOfRestWarning", "sndBoxingRepeatingChime", "sndGuitarStartOfRound",
    "sndGuitarEndOfRound", "sndGuitarEndOfRoundWarning", "sndGuitarEndOfRestWarning",
    "sndGuitarRepeatingChime", "sndPianoStartOfRound", "sndPianoEndOfRound",
    "sndPianoEndOfRoundWarning", "sndPianoEndOfRestWarning", "sndPianoRepeatingChime",
    "sndSteelDrumStartOfRound", "sndSteelDrumEndOfRound", "sndSteelDrumEndOfRoundWarning",
    "sndSteelDrumEndOfRestWarning", "sndSteelDrumRepeatingChime",
    // Fallbacks.
    "snd3ABeeps", "sndAAFBeeps", "sndThreeSnare", "sndRestOver"};

int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class AppSoundTable : public ::testing::Test {
protected:
    void SetUp() override {
        app.startUp();
        app.clearSounds();
        logBefore = app.logText();
    }
    std::string newLog() const { return app.logText().substr(logBefore.size()); }

    TestApp app;
    std::string logBefore;
};

TEST_F(AppSoundTable, HoldsEveryAudibleNameOnceAndNothingElse) {
    const auto table = soundTable();
    const std::set<std::string> names(table.begin(), table.end());
    EXPECT_EQ(names.size(), table.size()) << "a name stands in the table twice";
    EXPECT_EQ(names, std::set<std::string>(kAudible.begin(), kAudible.end()));
    EXPECT_EQ(names.count("sndNone"), 0u) << "sndNone is silent by design";
}

TEST_F(AppSoundTable, EveryAudibleNameReachesTheAudioWithoutAWord) {
    for (const std::string& name : kAudible) {
        playSound(app.ctx(), name);
        ASSERT_FALSE(app.backend().audio.played.empty());
        EXPECT_EQ(app.backend().audio.played.back().name, name);
    }
    EXPECT_EQ(app.backend().audio.played.size(), kAudible.size());
    EXPECT_EQ(newLog(), "");
}

// Each sound plays through one volume: the shouts' sounds (the calls)
// through the voice's, and every other one, the click, the cue families and
// the fallbacks, through the cues'. No cue sound is also a call.
TEST_F(AppSoundTable, TheCallsPlayThroughTheVoiceAndTheRestThroughTheCues) {
    std::set<std::string> calls;
    for (const ShoutRow& row : app.st().arrShout)
        for (const std::string& sound : {row.sound1, row.sound2})
            if (sound != kSilentSound) calls.insert(sound);
    for (const std::string& name : kAudible) {
        playSound(app.ctx(), name);
        const platform::SoundBus expected =
            calls.count(name) ? platform::SoundBus::Voice : platform::SoundBus::Cues;
        EXPECT_EQ(app.backend().audio.played.back().bus, expected) << name;
    }
    EXPECT_EQ(calls.count(std::string(kClickSound)), 0u);
}

// What the scheduler and the start-up state can ask for: every sound of the
// shout catalogue as start-up stored it, and the five cue sounds the
// settings file gave.
TEST_F(AppSoundTable, KnowsEverySoundTheAppStateNames) {
    const AppState& s = app.st();
    ASSERT_EQ(s.arrShout.size(), 67u);
    for (const ShoutRow& row : s.arrShout) {
        EXPECT_TRUE(isKnownSound(row.sound1)) << row.name << ": " << row.sound1;
        EXPECT_TRUE(isKnownSound(row.sound2)) << row.name << ": " << row.sound2;
    }
    for (const std::string& cue :
         {s.varStartOfRoundSound, s.varEndOfRoundSound, s.varEndOfRoundWarningSound,
          s.varEndOfRestWarningSound, s.varRepeatingChimeSound})
        EXPECT_TRUE(isKnownSound(cue)) << cue;
}

// The scheduler asks for "sndNone" at the end of every call without a
// follow-up; the request reaches the audio (which plays nothing for it) and
// is no fault.
TEST_F(AppSoundTable, SndNoneIsRequestedButNotAudible) {
    for (int i = 0; i < 3; ++i) playSound(app.ctx(), "sndNone");
    ASSERT_EQ(app.backend().audio.played.size(), 3u);
    EXPECT_EQ(app.backend().audio.played[0].name, "sndNone");
    EXPECT_EQ(newLog(), "");
}

// Names a damaged settings file could hold: never handed to the audio (where
// a path could reach the disk), said once on the log, and never again
// however often, also when other names come in between.
TEST_F(AppSoundTable, ANameOutsideTheTablePlaysNothingAndIsReportedOnce) {
    const std::vector<std::string> unknown = {
        "../../etc/passwd", "sndNope",     "",
        "sndnone",          "SNDBUTTON",   "sndButton ",
        " sndButton",       "sndButton\n", "sndBoxingStartOfRound.wav",
        "/tmp/sndButton"};
    for (int round = 0; round < 4; ++round)
        for (const std::string& name : unknown) {
            playSound(app.ctx(), name);
            playSound(app.ctx(), "sndButton");
        }
    for (const auto& played : app.backend().audio.played) EXPECT_EQ(played.name, "sndButton");
    EXPECT_EQ(app.backend().audio.played.size(), 4 * unknown.size());

    const std::string log = newLog();
    EXPECT_EQ(lines(log), static_cast<int>(unknown.size())) << log;
    EXPECT_EQ(countOf(log, "\"../../etc/passwd\""), 1) << log;
    EXPECT_EQ(countOf(log, "\"sndNope\""), 1) << log;
    EXPECT_EQ(countOf(log, "\"\""), 1) << log;
    EXPECT_EQ(countOf(log, "\"sndnone\""), 1) << log;
}

// A cue whose stored sound names no sound: the workout runs as ever, its
// other cues sound, and that cue is reported once for the whole workout.
TEST_F(AppSoundTable, ACueNamingNoSoundIsSilentAndReportedOnce) {
    testing::configureWorkout(app,
                              {.roundSeconds = 20, .restSeconds = 10, .rounds = 2, .workoutId = 0});
    app.st().varStartOfRoundSound = "sndNope";
    app.st().varEndOfRoundSound = "sndNope";
    Listener ear(app);
    testing::tapStart(app, ear);
    ASSERT_TRUE(ear.runUntil(
        [&] { return app.st().varRoundTimerRunning + app.st().varRestTimerRunning == 0; }));
    EXPECT_EQ(ear.names(), (std::vector<std::string>{
                               "sndButton", "sndBoxingRepeatingChime", "sndBoxingRepeatingChime",
                               "sndBoxingEndOfRoundWarning", "sndBoxingEndOfRestWarning",
                               "sndBoxingRepeatingChime", "sndBoxingRepeatingChime",
                               "sndBoxingEndOfRoundWarning", "sndBoxingEndOfRestWarning"}));
    EXPECT_EQ(app.st().varRoundStartTrigger, -1) << "the cue was taken as played";
    EXPECT_EQ(app.st().varRoundEndTrigger, -1);
    EXPECT_EQ(countOf(newLog(), "sndNope"), 1) << newLog();
    EXPECT_EQ(app.st().varLastRounds, 2);
}

}  // namespace
}  // namespace vantora

// The app state: every value the screens and scripts share, under its own
// name, with its start-up value. All numbers are reals; a flag is 0 or 1.
// Nothing else survives a change of screen.
#pragma once

#include <string>
#include <vector>

namespace vantora {

// One row of the shout catalogue: display name, first sound and duration,
// follow-up sound and duration.
struct ShoutRow {
    std::string name;
    std::string sound1;
    double duration1 = 0;
    std::string sound2;
    double duration2 = 0;
};

struct AppState {
    // Timer state.
    std::string varTimerMode = "round";
    double varRoundTimerRunning = 0;
    double varRestTimerRunning = 0;
    double varCurrentRoundNumber = 1;
    double varCurrentRoundTime = 0;
    double varCurrentRestTime = 0;
    double varRoundTimerImageIndex = 0;
    double varRestTimerImageIndex = 0;
    double varMinuteStatTriggerConstant = 5;
    double varMinuteStatTrigger = varMinuteStatTriggerConstant;

    // Workout parameters.
    double varRoundMinuteTens = 0, varRoundMinuteOnes = 0, varRoundSecondTens = 0,
           varRoundSecondOnes = 0;
    std::string varRoundLengthDisplay = "00:00";
    double varRestMinuteTens = 0, varRestMinuteOnes = 0, varRestSecondTens = 0,
           varRestSecondOnes = 0;
    std::string varRestLengthDisplay = "00:00";
    double varRoundMinuteTensTemp = 0, varRoundMinuteOnesTemp = 0, varRoundSecondTensTemp = 0,
           varRoundSecondOnesTemp = 0;
    double varRestMinuteTensTemp = 0, varRestMinuteOnesTemp = 0, varRestSecondTensTemp = 0,
           varRestSecondOnesTemp = 0;
    double varIntensity = 0;
    double varIntensityIncrement = 0.1;
    double varRoundQuantity = 0;
    double varRoundQuantityIncrement = 1;

    // Cue settings.
    double varStartOfRoundToggle = 1;
    std::string varStartOfRoundSound = "snd3ABeeps";
    double varEndOfRoundToggle = 1;
    std::string varEndOfRoundSound = "sndAAFBeeps";
    double varEndOfRoundWarningToggle = 1;
    std::string varEndOfRoundWarningSound = "sndThreeSnare";
    double varEndOfRestWarningToggle = 1;
    std::string varEndOfRestWarningSound = "sndRestOver";
    double varRepeatingChimeToggle = 1;
    std::string varRepeatingChimeSound = "sndRepeatingChimeA";
    double varEndOfRoundMinuteTens = 0, varEndOfRoundMinuteOnes = 0, varEndOfRoundSecondTens = 1,
           varEndOfRoundSecondOnes = 0;
    double varEndOfRestMinuteTens = 0, varEndOfRestMinuteOnes = 0, varEndOfRestSecondTens = 0,
           varEndOfRestSecondOnes = 0;
    double varRepeatingChimeMinuteTens = 0, varRepeatingChimeMinuteOnes = 0,
           varRepeatingChimeSecondTens = 0, varRepeatingChimeSecondOnes = 0;
    double varEndOfRoundMinuteTensTemp = 0, varEndOfRoundMinuteOnesTemp = 0,
           varEndOfRoundSecondTensTemp = 0, varEndOfRoundSecondOnesTemp = 0;
    double varEndOfRestMinuteTensTemp = 0, varEndOfRestMinuteOnesTemp = 0,
           varEndOfRestSecondTensTemp = 0, varEndOfRestSecondOnesTemp = 0;
    double varRepeatingChimeMinuteTensTemp = 0, varRepeatingChimeMinuteOnesTemp = 0,
           varRepeatingChimeSecondTensTemp = 0, varRepeatingChimeSecondOnesTemp = 0;
    std::string varEndOfRoundLengthDisplay = "00:00";
    std::string varEndOfRestLengthDisplay = "00:00";
    std::string varRepeatingChimeLengthDisplay = "99:99";

    // The volumes, 0 (silence) to 100 (as recorded; the screen steps them
    // by 5): every sound, the calls, and the cues with the click.
    double varMasterVolume = 100;
    double varVoiceVolume = 100;
    double varCuesVolume = 100;

    // Cue triggers.
    double varRoundStartTrigger = 0;
    double varRoundEndTrigger = 0;
    double varEndOfRoundWarningTrigger = 0;
    double varEndOfRestWarningTrigger = 0;
    double varRepeatingChimeTrigger = 0;

    // Shout catalogue, workouts and shout calling.
    double shout_name = 0, shout_1_sound = 1, shout_1_duration = 2, shout_2_sound = 3,
           shout_2_duration = 4;
    std::vector<ShoutRow> arrShout;  // filled by start-up, row by row
    double varShoutCount = 0;
    std::vector<std::string> arrWorkoutName;
    double varWorkoutCount = 0;
    double varWorkoutId = 0;
    // Row 0 holds the frequency of every shout in the workout loaded last.
    std::vector<std::vector<double>> arrWorkoutData{std::vector<double>{}};
    std::vector<double> listShout;
    double varShoutTriggerNeeded = 1;
    double varFirstShoutTrigger = -1, varSecondShoutTrigger = -1, varNextShoutTrigger = -1;

    // Training statistics: totals, then the last workout.
    double varTotalRounds = 0, varTotalMinutes = 0, varTotalPunches = 0, varTotalKicks = 0,
           varTotalElbows = 0, varTotalKnees = 0, varTotalJumpingJacksTime = 0,
           varTotalCrunchesTime = 0, varTotalPlankTime = 0, varTotalPushUpsTime = 0,
           varTotalJumpingSquatsTime = 0, varTotalSideBridgeTime = 0, varTotalLegRaisesTime = 0,
           varTotalLungesTime = 0, varTotalShoots = 0, varTotalSprawls = 0;
    double varLastRounds = 0, varLastMinutes = 0, varLastPunches = 0, varLastKicks = 0,
           varLastElbows = 0, varLastKnees = 0, varLastJumpingJacksTime = 0,
           varLastCrunchesTime = 0, varLastPlankTime = 0, varLastPushUpsTime = 0,
           varLastJumpingSquatsTime = 0, varLastSideBridgeTime = 0, varLastLegRaisesTime = 0,
           varLastLungesTime = 0, varLastShoots = 0, varLastSprawls = 0;

    // The main screen's display settings and the get-ready count before a
    // workout's first round (timer_state.hpp, the round timer counts it).
    double varShowCall = 1;
    double varFlashOnCues = 0;
    double varVibrate = 1;
    double varGetReadySeconds = 0;
    double varGetReadyTime = 0;    // seconds left of the count; 0: none under way
    double varGetReadyTick = 0;    // the whole second left at which the next tick sounds
    std::string varShownCall;      // the display name of the call on screen; empty: none
    double varCueFlashFrames = 0;  // frames left of the round timer's flash

    // Rate prompt, navigation and screens. varRateStatus has no start-up
    // value of its own: the settings read always sets it.
    std::string varRateStatus;
    double varRateTrigger = 0;
    double varLastRoom = -1;
    // The menu screen the menu bar marks (its background's frame, 0 the main
    // screen): set by each menu screen as it opens, and back to 0 by a pause
    // in a round.
    double varMenuHighlight = 0;
    double varSwiping = 0;
    double varEditPositionTracker = 0;
    double varUpdateFrequencyIndex = 0;
    // The display's size in pixels as the last fit found it; the view's own
    // measures are the views' (Runtime::view).
    double dwidth = 0, dheight = 0;

    // When the workout being trained began, as the training log writes it;
    // empty when none is to be logged (history/workout_log.hpp).
    std::string workoutStartedAt;
};

}  // namespace vantora

// The shout catalogue's rows, typed once, in id order, where the compiler
// sees them: other tables name a shout by its name (`shoutNamed("One-Two")`),
// checked when the program is built.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vantora {

struct ShoutDef {
    std::string_view name;
    std::string_view sound1;
    double duration1;
    std::string_view sound2;
    double duration2;
};

// Every shout, in id order. A follow-up of "sndNone" with 0 s means the shout
// has none; only the eight exercises have a real one.
inline constexpr std::array<ShoutDef, 67> kShouts{{
    // Numbers.
    {"One", "sndOne", 1.5, "sndNone", 0},
    {"Two", "sndTwo", 2, "sndNone", 0},
    {"Three", "sndThree", 3, "sndNone", 0},
    {"Four", "sndFour", 3.5, "sndNone", 0},
    {"Five", "sndFive", 4, "sndNone", 0},
    {"Six", "sndSix", 4, "sndNone", 0},
    {"Seven", "sndSeven", 4, "sndNone", 0},
    {"Eight", "sndEight", 4, "sndNone", 0},
    {"Nine", "sndNine", 4, "sndNone", 0},
    {"Ten", "sndTen", 4, "sndNone", 0},
    // Kicks.
    {"Back Kick", "sndBackKick", 2.5, "sndNone", 0},
    {"Front Kick", "sndFrontKick", 2.5, "sndNone", 0},
    {"High Kick", "sndHighKick", 2.5, "sndNone", 0},
    {"Low Kick", "sndLowKick", 2.5, "sndNone", 0},
    {"Side Kick", "sndSideKick", 2.5, "sndNone", 0},
    {"Hook Kick", "sndHookKick", 2.5, "sndNone", 0},
    {"Roundhouse Kick", "sndRoundhouseKick", 2.5, "sndNone", 0},
    {"Spinning Hook Kick", "sndSpinningHookKick", 3, "sndNone", 0},
    {"Spinning Side Kick", "sndSpinningSideKick", 3, "sndNone", 0},
    // Elbow and knee series.
    {"Five Elbows", "sndFiveElbows", 6, "sndNone", 0},
    {"Ten Elbows", "sndTenElbows", 11, "sndNone", 0},
    {"Five Knees", "sndFiveKnees", 7, "sndNone", 0},
    {"Ten Knees", "sndTenKnees", 13.5, "sndNone", 0},
    // Single punches and two-punch combinations.
    {"Left Hook", "sndLeftHook", 2, "sndNone", 0},
    {"Left Straight", "sndLeftStraight", 2, "sndNone", 0},
    {"Left Hook-Right Straight", "sndLeftHookRightStraight", 3, "sndNone", 0},
    {"Right Hook", "sndRightHook", 2, "sndNone", 0},
    {"Right Straight", "sndRightStraight", 2, "sndNone", 0},
    {"Right Hook-Left Straight", "sndRightHookLeftStraight", 3, "sndNone", 0},
    {"Uppercut", "sndUppercut", 2, "sndNone", 0},
    // Exercises.
    {"Jumping Jacks", "sndJumpingJacks", 15, "sndStop", 0.5},
    {"Crunches", "sndCrunches", 15, "sndGetUp", 1.5},
    {"Plank", "sndPlank", 15, "sndGetUp", 1.5},
    {"Push Ups", "sndPushUps", 15, "sndGetUp", 1.5},
    {"Jumping Squats", "sndJumpingSquats", 15, "sndStop", 0.5},
    {"Side Bridge", "sndSideBridge", 15, "sndGetUp", 1.5},
    {"Leg Raises", "sndLegRaises", 15, "sndGetUp", 1.5},
    {"Lunges", "sndLunges", 15, "sndStop", 0.5},
    // Movement, clinch, takedown and stance drills.
    {"Move", "sndMove", 2, "sndNone", 0},
    {"Clinch", "sndClinch", 5, "sndNone", 0},
    {"Duck", "sndDuck", 2, "sndNone", 0},
    {"Shoot", "sndShoot", 3.5, "sndNone", 0},
    {"Sprawl", "sndSprawl", 3, "sndNone", 0},
    {"Switch Legs", "sndSwitchLegs", 2, "sndNone", 0},
    {"Switch Stance", "sndSwitchStance", 2, "sndNone", 0},
    // Combinations named by punch numbers.
    {"One-Two", "sndOneTwo", 2, "sndNone", 0},
    {"One-Two-Three", "sndOneTwoThree", 2.5, "sndNone", 0},
    {"One-One-Two", "sndOneOneTwo", 2.5, "sndNone", 0},
    {"One-Two-Three-Two", "sndOneTwoThreeTwo", 3, "sndNone", 0},
    {"One-Six-Three-Two", "sndOneSixThreeTwo", 3, "sndNone", 0},
    {"One-Four-Three-Six", "sndOneFourThreeSix", 3, "sndNone", 0},
    {"One-One-Four-Three", "sndOneOneFourThree", 3, "sndNone", 0},
    // Fencing attacks and footwork.
    {"Fleche", "sndFleche", 2, "sndNone", 0},
    {"Step Fleche", "sndStepFleche", 3, "sndNone", 0},
    {"Lunge", "sndLunge", 2, "sndNone", 0},
    {"Step Lunge", "sndStepLunge", 3, "sndNone", 0},
    {"One Backward", "sndOneBackward", 2, "sndNone", 0},
    {"Two Backward", "sndTwoBackward", 3, "sndNone", 0},
    {"Three Backward", "sndThreeBackward", 4, "sndNone", 0},
    {"One Forward", "sndOneForward", 2, "sndNone", 0},
    {"Two Forward", "sndTwoForward", 3, "sndNone", 0},
    {"Three Forward", "sndThreeForward", 3, "sndNone", 0},
    // Reaction-time beeps: one sound, the first duration sets the pace.
    {"Reaction Time (3 sec)", "sndSteelDrumRepeatingChime", 3, "sndNone", 0},
    {"Reaction Time (4 sec)", "sndSteelDrumRepeatingChime", 4, "sndNone", 0},
    {"Reaction Time (5 sec)", "sndSteelDrumRepeatingChime", 5, "sndNone", 0},
    {"Reaction Time (6 sec)", "sndSteelDrumRepeatingChime", 6, "sndNone", 0},
    {"Reaction Time (7 sec)", "sndSteelDrumRepeatingChime", 7, "sndNone", 0},
}};

namespace detail {
// Not a constant expression: reaching it makes a misspelt name a build error.
inline void noShoutHasThisName() {}
}  // namespace detail

// The id of the shout called `name`; a name no shout has does not compile.
consteval int shoutNamed(std::string_view name) {
    for (std::size_t id = 0; id < kShouts.size(); ++id)
        if (kShouts[id].name == name) return static_cast<int>(id);
    detail::noShoutHasThisName();
    return -1;
}

}  // namespace vantora

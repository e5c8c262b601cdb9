/*
 * Maps the first sound of a called shout to the statistic it counts towards and the amount it
 * adds. scrUpdateShoutStats asks findShoutAmount for the row, then adds the amount to both the
 * total and the last-workout counter of the row's quantity. The table is constant and shared, so a
 * lookup changes nothing and returns a pointer into it.
 */
#include "stats/shout_amounts.hpp"

#include <array>

namespace vantora {

namespace {

// Stands for "no fixed amount": scrUpdateShoutStats then falls back on the call's length through
// value_or. A sndPlank call of 30 seconds adds 30 to PlankTime, while sndOneTwo adds 2 whatever
// its length.
constexpr std::optional<double> kTheLength = std::nullopt;

// A lone number counts as its value, so sndThree adds 3; a sequence counts its punches, not the
// sum of their numbers, so sndOneSixThreeTwo adds 4. Rounds and Minutes have no row, as no shout
// adds to them here.
constexpr std::array kShoutAmounts{
    ShoutAmount{"sndOne", statQuantity("Punches"), 1},
    ShoutAmount{"sndTwo", statQuantity("Punches"), 2},
    ShoutAmount{"sndThree", statQuantity("Punches"), 3},
    ShoutAmount{"sndFour", statQuantity("Punches"), 4},
    ShoutAmount{"sndLeftHook", statQuantity("Punches"), 1},
    ShoutAmount{"sndLeftStraight", statQuantity("Punches"), 1},
    ShoutAmount{"sndRightHook", statQuantity("Punches"), 1},
    ShoutAmount{"sndRightStraight", statQuantity("Punches"), 1},
    ShoutAmount{"sndUppercut", statQuantity("Punches"), 1},
    ShoutAmount{"sndLeftHookRightStraight", statQuantity("Punches"), 2},
    ShoutAmount{"sndRightHookLeftStraight", statQuantity("Punches"), 2},
    ShoutAmount{"sndOneTwo", statQuantity("Punches"), 2},
    ShoutAmount{"sndOneTwoThree", statQuantity("Punches"), 3},
    ShoutAmount{"sndOneOneTwo", statQuantity("Punches"), 3},
    ShoutAmount{"sndOneTwoThreeTwo", statQuantity("Punches"), 4},
    ShoutAmount{"sndOneSixThreeTwo", statQuantity("Punches"), 4},
    ShoutAmount{"sndOneFourThreeSix", statQuantity("Punches"), 4},
    ShoutAmount{"sndOneOneFourThree", statQuantity("Punches"), 4},
    ShoutAmount{"sndBackKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndFrontKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndHighKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndLowKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndSideKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndHookKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndRoundhouseKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndSpinningHookKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndSpinningSideKick", statQuantity("Kicks"), 1},
    ShoutAmount{"sndFiveElbows", statQuantity("Elbows"), 5},
    ShoutAmount{"sndTenElbows", statQuantity("Elbows"), 10},
    ShoutAmount{"sndFiveKnees", statQuantity("Knees"), 5},
    ShoutAmount{"sndTenKnees", statQuantity("Knees"), 10},
    ShoutAmount{"sndJumpingJacks", statQuantity("JumpingJacksTime"), kTheLength},
    ShoutAmount{"sndCrunches", statQuantity("CrunchesTime"), kTheLength},
    ShoutAmount{"sndPlank", statQuantity("PlankTime"), kTheLength},
    ShoutAmount{"sndPushUps", statQuantity("PushUpsTime"), kTheLength},
    ShoutAmount{"sndJumpingSquats", statQuantity("JumpingSquatsTime"), kTheLength},
    ShoutAmount{"sndSideBridge", statQuantity("SideBridgeTime"), kTheLength},
    ShoutAmount{"sndLegRaises", statQuantity("LegRaisesTime"), kTheLength},
    ShoutAmount{"sndLunges", statQuantity("LungesTime"), kTheLength},
    ShoutAmount{"sndShoot", statQuantity("Shoots"), 1},
    ShoutAmount{"sndSprawl", statQuantity("Sprawls"), 1},
};

}  // namespace

// Forty-one rows, searched once per called shout: a straight scan is enough.
const ShoutAmount* findShoutAmount(std::string_view sound) {
    // The reference matters: the address returned is that of the table's own row, which lives as
    // long as the program, so callers may keep it and never free it.
    for (const ShoutAmount& row : kShoutAmounts)
        if (row.sound == sound) return &row;
    return nullptr;
}

}  // namespace vantora

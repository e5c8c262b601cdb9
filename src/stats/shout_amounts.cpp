#include "stats/shout_amounts.hpp"

#include <array>

namespace vantora {

namespace {

// A quantity by its name, checked while compiling: a misspelt name does not
// build.
consteval const StatQuantity* quantity(std::string_view name) {
    for (const StatQuantity& q : kStatQuantities)
        if (q.name == name) return &q;
    throw "no such statistics quantity";
}

constexpr std::optional<double> kTheLength = std::nullopt;

constexpr std::array kShoutAmounts{
    ShoutAmount{"sndOne", quantity("Punches"), 1},
    ShoutAmount{"sndTwo", quantity("Punches"), 2},
    ShoutAmount{"sndThree", quantity("Punches"), 3},
    ShoutAmount{"sndFour", quantity("Punches"), 4},
    ShoutAmount{"sndLeftHook", quantity("Punches"), 1},
    ShoutAmount{"sndLeftStraight", quantity("Punches"), 1},
    ShoutAmount{"sndRightHook", quantity("Punches"), 1},
    ShoutAmount{"sndRightStraight", quantity("Punches"), 1},
    ShoutAmount{"sndUppercut", quantity("Punches"), 1},
    ShoutAmount{"sndLeftHookRightStraight", quantity("Punches"), 2},
    ShoutAmount{"sndRightHookLeftStraight", quantity("Punches"), 2},
    ShoutAmount{"sndOneTwo", quantity("Punches"), 2},
    ShoutAmount{"sndOneTwoThree", quantity("Punches"), 3},
    ShoutAmount{"sndOneOneTwo", quantity("Punches"), 3},
    ShoutAmount{"sndOneTwoThreeTwo", quantity("Punches"), 4},
    ShoutAmount{"sndOneSixThreeTwo", quantity("Punches"), 4},
    ShoutAmount{"sndOneFourThreeSix", quantity("Punches"), 4},
    ShoutAmount{"sndOneOneFourThree", quantity("Punches"), 4},
    ShoutAmount{"sndBackKick", quantity("Kicks"), 1},
    ShoutAmount{"sndFrontKick", quantity("Kicks"), 1},
    ShoutAmount{"sndHighKick", quantity("Kicks"), 1},
    ShoutAmount{"sndLowKick", quantity("Kicks"), 1},
    ShoutAmount{"sndSideKick", quantity("Kicks"), 1},
    ShoutAmount{"sndHookKick", quantity("Kicks"), 1},
    ShoutAmount{"sndRoundhouseKick", quantity("Kicks"), 1},
    ShoutAmount{"sndSpinningHookKick", quantity("Kicks"), 1},
    ShoutAmount{"sndSpinningSideKick", quantity("Kicks"), 1},
    ShoutAmount{"sndFiveElbows", quantity("Elbows"), 5},
    ShoutAmount{"sndTenElbows", quantity("Elbows"), 10},
    ShoutAmount{"sndFiveKnees", quantity("Knees"), 5},
    ShoutAmount{"sndTenKnees", quantity("Knees"), 10},
    ShoutAmount{"sndJumpingJacks", quantity("JumpingJacksTime"), kTheLength},
    ShoutAmount{"sndCrunches", quantity("CrunchesTime"), kTheLength},
    ShoutAmount{"sndPlank", quantity("PlankTime"), kTheLength},
    ShoutAmount{"sndPushUps", quantity("PushUpsTime"), kTheLength},
    ShoutAmount{"sndJumpingSquats", quantity("JumpingSquatsTime"), kTheLength},
    ShoutAmount{"sndSideBridge", quantity("SideBridgeTime"), kTheLength},
    ShoutAmount{"sndLegRaises", quantity("LegRaisesTime"), kTheLength},
    ShoutAmount{"sndLunges", quantity("LungesTime"), kTheLength},
    ShoutAmount{"sndShoot", quantity("Shoots"), 1},
    ShoutAmount{"sndSprawl", quantity("Sprawls"), 1},
};

}  // namespace

// Forty-one rows, searched once per called shout: a straight scan is enough.
const ShoutAmount* findShoutAmount(std::string_view sound) {
    for (const ShoutAmount& row : kShoutAmounts)
        if (row.sound == sound) return &row;
    return nullptr;
}

}  // namespace vantora

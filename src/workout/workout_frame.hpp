// The per-frame work of a running workout, in the one order in which it
// runs (workout_frame.cpp). The round timer and the two schedulers have no
// per-frame hook of their own, so the order in which a screen creates them
// changes nothing that is heard.
#pragma once

#include "base/context.hpp"

namespace vantora {

class objRoundTimer;
class objTimerShoutController;
class objTimerSoundController;

// Steps the three controls of the same screen every frame; they live and go
// with it.
class objWorkoutFrame : public AppControl {
public:
    objWorkoutFrame(Context& ctx, objRoundTimer& timer, objTimerShoutController& shouts,
                    objTimerSoundController& cues);
    void onFrame() override;

private:
    objRoundTimer& timer_;
    objTimerShoutController& shouts_;
    objTimerSoundController& cues_;
};

}  // namespace vantora

// What the main screen shows changing, said to a screen reader (politely:
// after what it is reading): a round starting ("Round 2 of 3"), the rest,
// the warnings before the end of a round and of a rest while their cues are
// on, a pause and a resume, and the end of the workout.
#pragma once

#include <string>

#include "base/context.hpp"
#include "base/timer_state.hpp"

namespace vantora {

class objAnnouncer : public AppControl {
public:
    explicit objAnnouncer(Context& ctx);
    // After the timer has counted, so that it says what the frame shows.
    void onEndOfFrame() override;

private:
    struct Seen {
        TimerPhase phase;
        double roundTime;
        double restTime;
    };
    Seen now() const;
    std::string phaseChange(const Seen& was, const Seen& is) const;
    std::string warning(const Seen& was, const Seen& is) const;
    Seen seen_;
};

}  // namespace vantora

// The round and rest timer: counts a workout of rounds and rests down on the
// millisecond clock, counts rounds and minutes, and arms the cues.
#pragma once

#include "base/main_display.hpp"
#include "base/sounds.hpp"

namespace vantora {

// Drawn as the main screen's largest display (main_screen.cpp).
class objRoundTimer : public MainDisplay {
public:
    explicit objRoundTimer(Context& ctx);
    // A frame's countdown, first of the workout's per-frame work
    // (objWorkoutFrame).
    void step();

    double varCurrentTime = 0;  // clock reading of this frame, in milliseconds
    double varLastTime = 0;     // clock reading of the previous frame
    double varElapsedTime = 0;  // seconds between the two

protected:
    // The time left of the round, or of the get-ready count while one is
    // under way (in whole seconds, counting down to 00:01).
    std::string text() const override;
    int look() const override;
    // Lit while a cue's flash lasts.
    void drawOverPicture(platform::Renderer& renderer) override;

private:
    bool countGetReady();
    void countRound();
    void countRest();
};

// The short tick of the get-ready count's last three seconds.
inline constexpr std::string_view kGetReadyTickSound = kClickSound;

// Puts the workout back to the start of round 1, ending a get-ready count.
void scrResetTimer(Context& ctx);

}  // namespace vantora

// What the web pacer needs to run the app ahead of time while the page is
// hidden: a browser wakes a hidden page's timers once a second at best, once
// a minute when it throttles hard, and never while it has frozen the page,
// yet its audio goes on. So the page plays the minutes to come in advance on
// a copy of the app (the app's own rules fix when each cue sounds, and the
// calls are drawn from the same seeded random source), and every sound of
// that run is scheduled on the audio clock for its frame's moment. The real
// app then runs the same frames later, when the page wakes, and asks for the
// same sounds, which are already on their way; what it changes (the
// statistics) is stored then, not before it was heard.
//
// The copy is the whole app as it stands: kept and put back as a whole
// (web_checkpoints.hpp keeps the program's memory), so nothing the app has
// or will have is left out of it.
#pragma once

namespace vantora::platform {

class AheadRun {
public:
    enum class Slot { Real, Ahead };

    virtual ~AheadRun() = default;
    // Keeps the app as it stands under `slot`, or puts it back as it was
    // kept there. What the pacer holds on the stack is not part of it.
    virtual void keep(Slot slot) = 0;
    virtual void restore(Slot slot) = 0;
    // The frames run from now on are ahead of time: their sounds are
    // scheduled on the audio clock and remembered, they store nothing and
    // say nothing. Off: a sound already scheduled for a frame is not
    // played again when that frame asks for it.
    virtual void setAhead(bool ahead) = 0;
    // False when a sound scheduled ahead would no longer be heard at its
    // frame's moment (the audio clock stood still while the page did not).
    virtual bool scheduleHolds() = 0;
    // Takes back every scheduled sound of a frame after `millis` that has
    // not started.
    virtual void takeBackAfter(double millis) = 0;
    // The frames up to `millis` have run for real: their sounds need not be
    // remembered any more.
    virtual void forgetThrough(double millis) = 0;
};

}  // namespace vantora::platform

// When the page runs the app's frames, and at which clock readings.
//
// The app runs 60 frames a second on every display: frame k's moment is a
// fixed step of 1/60 s after the one before it (what the app counts in
// frames, a hold or the start-up screen, lasts as long as on the desktop).
// While the page is shown, each of the browser's animation frames runs the
// frames whose moments have come, up to kEarlyMillis ahead of its time; the
// last of them is drawn, the others are not. A 60 Hz display runs one a
// refresh, a 120 Hz display one every other refresh (the refreshes between
// two moments run none and leave the canvas as it is), a refresh that came
// late runs the one it missed too, so the workout's time and what happens in
// it come out as at 60 frames a second, and the one frame drawn shows where
// it stands. The first frame runs at once when the app starts; at the first
// animation frame the steps are placed on the display's refreshes, so that
// each refresh falls well inside a step.
//
// The pacer's clock starts when the page began to load (startMillis, the
// navigation's start: frame 0's moment), and the first frame is run after
// the frames of the time since then: the app's start-up screen counts its frames from the
// moment the app was asked for, as it does from the moment a desktop window
// opens, and the loading of the page is not added to it.
//
// While the page is hidden the browser stops its animation frames and slows
// its timers (once a second, once a minute when it throttles hard, not at
// all while it has frozen the page). A timer calls tick() instead, and the
// frames are run up to now, however long the gap: the workout's time follows
// the wall clock. While sound plays, the minutes after now are run ahead of
// time as well, on a copy of the app (ahead_run.hpp), kAheadMillis of them,
// (the first kFirstAheadMillis of them first, so that the sounds due soon are
// scheduled before a longer run holds the page up, then kAheadStepMillis
// more at each call of the timer until they reach kAheadMillis), and made
// longer whenever less than kRefillMillis is left: their sounds are
// scheduled on the audio clock, so every call and cue sounds at its moment
// whenever the page wakes. The sounds not yet heard are taken back when the
// page is shown again, when input comes, or when the audio clock no longer
// keeps the schedule (the browser froze the audio with the page); the real
// frames then ask for them again, or skip those whose moment has passed.
//
// A gap in which the app stands still (its `still` test: nothing counts
// down) is not run frame by frame, which would hold a page that slept for
// hours up for seconds: the frames of the rest of the gap are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/ahead_run.hpp"

namespace vantora::platform {

class WebPacer {
public:
    static constexpr double kStepMillis = 1000.0 / 60;
    static constexpr double kEarlyMillis = kStepMillis / 4;
    static constexpr double kAheadMillis = 10 * 60 * 1000;
    static constexpr double kRefillMillis = 9 * 60 * 1000;
    // Running ten minutes ahead at once would hold the page up for a good
    // part of a second (more on a slow phone), during which the first of
    // those sounds would come due before they were scheduled: the first
    // seconds are run, and scheduled, first, and a call of the timer adds at
    // most kAheadStepMillis to what was run ahead.
    static constexpr double kFirstAheadMillis = 2000;
    static constexpr double kAheadStepMillis = 2 * 60 * 1000;

    // Runs one frame at `at`, drawn or not; false once the app has ended.
    using Frame = std::function<bool(double at, bool draw)>;
    using Still = std::function<bool()>;

    WebPacer(Frame frame, double startMillis) : frame_(std::move(frame)), base_(startMillis) {}
    // Without these, a hidden page runs no frame ahead and every gap is run
    // frame by frame.
    void runAheadWith(AheadRun* ahead) { ahead_ = ahead; }
    void skipWhen(Still still) { still_ = std::move(still); }

    // The app starts at `now`: the frames since the start, the last drawn.
    bool start(double now);
    // An animation frame at `now`. False once the app has ended.
    bool shown(double now);
    // The page was hidden at `now`, or a timer called it while hidden.
    // `sounding`: the audio runs, so the minutes to come are run ahead.
    // False once the app has ended.
    bool hidden(double now, bool sounding) { return tick(now, sounding); }
    bool tick(double now, bool sounding);
    // Input came: what was run ahead no longer holds.
    void inputCame();

    // The moment of the last frame run.
    double lastFrameMillis() const { return momentOf(state_.count); }
    // The moment up to which frames have been run ahead; below the last
    // frame's when none has.
    double aheadUntilMillis() const { return momentOf(aheadCount_); }

private:
    double momentOf(std::int64_t frame) const {
        return base_ + static_cast<double>(frame) * kStepMillis;
    }
    bool runOne(bool draw);
    // The frames whose moments lie at or before `until`; the last is drawn
    // when `drawLast`.
    bool runThrough(double until, bool drawLast);
    // The frames before `at`, then one at `at`, drawn, from which the steps
    // count on.
    bool placeAt(double at);
    // Runs the frames after the last real one (or after those run ahead
    // before) through `until` on the copy, and comes back to the real app.
    void runAhead(double until);
    void takeBack(double after);

    // What changes as frames run; kept aside while frames run ahead.
    struct State {
        // The last frame run is frame count after base_; the first frame of
        // all is at base_ itself.
        std::int64_t count = -1;
        bool undrawn = false;  // the last frame run was not drawn
    };

    Frame frame_;
    Still still_;
    AheadRun* ahead_ = nullptr;
    double base_;
    State state_;
    bool placed_ = false;           // the steps lie on the display's refreshes
    std::int64_t aheadCount_ = -1;  // the last frame run ahead (its copy is kept)
};

}  // namespace vantora::platform

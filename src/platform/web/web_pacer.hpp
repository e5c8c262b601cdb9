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
// its timers, often to one call a second. A timer calls tick() instead, and
// the frames are run up to now, or, while sound plays, up to a look-ahead
// past now that covers the gap to the next tick, so that every sound is
// asked for before its moment and can be started on the audio clock at the
// time of its frame. The look-ahead follows the gaps the timer really has
// (the longer of the last two, times 1.25, within 50 ms … 2.5 s: Firefox
// calls a hidden page's timers about 2.05 s apart; one second is assumed
// until two have been seen). When the page is shown again, its first
// animation frame draws the next frame even when the app is ahead of the
// clock; then the app's clock stands still until the browser's time has
// caught up.
//
// A gap longer than kMaxCatchUpMillis (a page the browser froze, a computer
// that slept) is not run frame by frame, which would hold the page up for
// seconds: its last minute is, and the time before it is handed to the
// first of those frames at once.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace vantora::platform {

class WebPacer {
public:
    static constexpr double kStepMillis = 1000.0 / 60;
    static constexpr double kEarlyMillis = kStepMillis / 4;
    static constexpr double kMaxCatchUpMillis = 60 * 1000;
    static constexpr double kAssumedTickGapMillis = 1000;
    static constexpr double kLookAheadPerGap = 1.25;
    static constexpr double kMinLookAheadMillis = 50;
    static constexpr double kMaxLookAheadMillis = 2500;

    // Runs one frame at `at`, drawn or not; false once the app has ended.
    using Frame = std::function<bool(double at, bool draw)>;

    WebPacer(Frame frame, double startMillis) : frame_(std::move(frame)), base_(startMillis) {}

    // The app starts at `now`: the frames since the start, the last drawn.
    bool start(double now);
    // An animation frame at `now`. False once the app has ended.
    bool shown(double now);
    // The page was hidden at `now`; ticks follow. `ahead`: sound plays, so
    // the frames are run ahead of now. False once the app has ended.
    bool hidden(double now, bool ahead);
    // A timer's call while hidden.
    bool tick(double now, bool ahead);

    // The moment of the last frame run.
    double lastFrameMillis() const { return momentOf(count_); }
    double lookAheadMillis() const;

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
    // The frames of a hidden page, up to now or up to the look-ahead past it.
    bool runAhead(double now, bool ahead);

    Frame frame_;
    double base_;
    // The last frame run is frame count_ after base_; the first frame of all
    // is at base_ itself.
    std::int64_t count_ = -1;
    bool placed_ = false;     // the steps lie on the display's refreshes
    bool undrawn_ = false;    // the last frame run was not drawn
    double lastTick_ = 0;
    double gaps_[2] = {kAssumedTickGapMillis, kAssumedTickGapMillis};
};

}  // namespace vantora::platform

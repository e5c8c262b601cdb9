// When the page runs the app's frames, and at which clock readings.
//
// While the page is shown, the browser's animation frames call shown(): one
// frame each, at the callback's time, drawn. A longer gap than
// kCatchUpAfterMillis since the last frame (the page was hidden, stood
// still, or stalled) is first filled with frames 1/60 s apart that are not
// drawn, so that the workout's time and what happens in it come out as at
// 60 frames a second, and the one frame drawn shows where it stands.
//
// While the page is hidden the browser stops its animation frames and slows
// its timers, often to one call a second. A timer calls tick() instead, and
// the frames 1/60 s apart are run up to now, or, while sound plays, up to a
// look-ahead past now that covers the gap to the next tick, so that every
// sound is asked for before its moment and can be started on the audio
// clock at the time of its frame. The look-ahead follows the gaps the timer
// really has (the longer of the last two, times 1.25, within 50 ms … 2 s;
// one second is assumed until two have been seen). When the page is shown
// again, the app is ahead of the clock by at most that: its clock then
// stands still until the browser's time has caught up.
//
// A gap longer than kMaxCatchUpMillis (a page the browser froze, a computer
// that slept) is not run frame by frame, which would hold the page up for
// seconds: its last minute is, and the time before it is handed to the
// first of those frames at once.
#pragma once

#include <functional>
#include <utility>

namespace vantora::platform {

class WebPacer {
public:
    static constexpr double kStepMillis = 1000.0 / 60;
    static constexpr double kCatchUpAfterMillis = 100;
    static constexpr double kMaxCatchUpMillis = 60 * 1000;
    static constexpr double kAssumedTickGapMillis = 1000;
    static constexpr double kLookAheadPerGap = 1.25;
    static constexpr double kMinLookAheadMillis = 50;
    static constexpr double kMaxLookAheadMillis = 2000;

    // Runs one frame at `at`, drawn or not; false once the app has ended.
    using Frame = std::function<bool(double at, bool draw)>;

    WebPacer(Frame frame, double startMillis) : frame_(std::move(frame)), last_(startMillis) {}

    // An animation frame at `now`. False once the app has ended.
    bool shown(double now);
    // The page was hidden at `now`; ticks follow. `ahead`: sound plays, so
    // the frames are run ahead of now. False once the app has ended.
    bool hidden(double now, bool ahead);
    // A timer's call while hidden.
    bool tick(double now, bool ahead);

    double lastFrameMillis() const { return last_; }
    double lookAheadMillis() const;

private:
    // Frames 1/60 s apart after the last one, not drawn, up to `until`; then
    // one at `until`, drawn when `drawLast`.
    bool runUntil(double until, bool drawLast);
    // The frames of a hidden page, up to now or up to the look-ahead past it.
    bool runAhead(double now, bool ahead);

    Frame frame_;
    double last_;
    double lastTick_ = 0;
    double gaps_[2] = {kAssumedTickGapMillis, kAssumedTickGapMillis};
};

}  // namespace vantora::platform

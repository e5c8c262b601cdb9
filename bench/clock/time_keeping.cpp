// Time keeping over a three-hour workout. The frame times of the real SDL
// loop (60 frames a second, paced on the performance counter, read through
// the app's millisecond clock) are recorded for 20 s, then replayed over and
// over through the headless backend until 45 rounds of 3 minutes with
// 1-minute rests are over: the app sees the real clock's steps and jitter for
// three hours of workout in a few seconds. At every boundary (a round or a
// rest runs out) the frame that showed it is compared with the first frame
// whose clock had reached it, so that a frame that stalls (the recorded trace
// may hold one) costs only itself: since the start (do the errors add up
// from phase to phase?) and, as a counter, from the boundary before (does
// each phase last its length?). The same trace is also replayed slowed to
// 59.94 frames a second, the refresh of many displays, where a phase's end
// falls anywhere within a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "base/app_state.hpp"
#include "base/screen_id.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/app_on_sdl.hpp"
#include "support/dropping_files.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"
#include "workout/round_timer.hpp"

namespace vantora::bench {
namespace {

constexpr int kRecordedFrames = 1200;
constexpr int kRounds = 45;
constexpr double kRoundSeconds = 180, kRestSeconds = 60;
constexpr double kFrameMs = 1000.0 / 60;

// Notes what the app reads from the clock in front of it.
class ReadClock : public platform::Clock {
public:
    double nowMillis() override { return last = inner->nowMillis(); }
    platform::Clock* inner = nullptr;
    double last = 0;
};

// The intervals between the clock readings of successive frames of the real loop.
std::vector<double> recordRealFrameSteps() {
    ReadClock clock;
    AppOnSdl::Options options;
    options.services = [&clock](const platform::Services& base, platform::SdlBackend&) {
        clock.inner = &base.clock;
        return platform::Services{clock,       base.audio,   base.renderer, base.display,
                                  base.urls,   base.dialogs, base.device,   base.ini,
                                  base.random, base.log,     base.media,    base.files};
    };
    AppOnSdl app(options);
    app.stepUntil(ScreenId::rmMain);
    app.startWorkout();
    app.run(60);
    std::vector<double> readings;
    app.run(kRecordedFrames + 1, [&] { readings.push_back(clock.last); });
    std::vector<double> steps;
    for (std::size_t i = 1; i < readings.size(); ++i)
        steps.push_back(readings[i] - readings[i - 1]);
    return steps;
}

const std::vector<double>& realFrameSteps() {
    static const std::vector<double> steps = recordRealFrameSteps();
    return steps;
}

void threeHourWorkout(benchmark::State& state, double framesPerSecond) {
    std::vector<double> steps = realFrameSteps();
    for (double& step : steps) step *= 60 / framesPerSecond;
    DroppingFiles files;
    platform::headless::HeadlessBackend backend("", files);
    App app(backend.runtime(), backend.services());
    app.start();
    while (backend.runtime().currentScreen() != screenIndex(ScreenId::rmMain)) backend.frame();
    backend.frame();
    AppState& st = app.state();
    st.varRoundMinuteTens = 0, st.varRoundMinuteOnes = 3, st.varRoundSecondTens = 0,
    st.varRoundSecondOnes = 0;
    st.varRestMinuteTens = 0, st.varRestMinuteOnes = 1, st.varRestSecondTens = 0,
    st.varRestSecondOnes = 0;
    st.varRoundQuantity = kRounds;
    scrResetTimer(app.context());

    std::vector<double> readings;    // the clock after each frame, from the start
    std::vector<std::size_t> shown;  // the frame that showed each boundary
    std::vector<double> lengths;     // of each phase, as set
    std::size_t next = 0;
    double start = 0;
    auto frame = [&] {
        backend.frame(steps[next]);
        next = (next + 1) % steps.size();
        readings.push_back(backend.clock.nowMillis() - start);
    };
    for (auto _ : state) {
        platform::InputEvent space;
        space.kind = platform::InputEvent::Kind::KeyDown;
        // The round counts from the frame before the press: the first frame
        // that sees the press takes off the time since that frame.
        start = backend.clock.nowMillis();
        backend.runtime().pushInput(space);
        frame();
        space.kind = platform::InputEvent::Kind::KeyUp;
        backend.runtime().pushInput(space);
        std::string mode = st.varTimerMode;
        while (shown.size() < 2 * kRounds && readings.back() < 4 * 3600e3) {
            frame();
            const bool stopped = st.varRoundTimerRunning == 0 && st.varRestTimerRunning == 0;
            if (st.varTimerMode == mode && !stopped) continue;
            lengths.push_back(1000 * (mode == "round" ? kRoundSeconds : kRestSeconds));
            shown.push_back(readings.size() - 1);
            mode = st.varTimerMode;
            if (stopped) break;
        }
    }
    // How late a boundary due at `due` (from the start) was shown: from the
    // first frame whose clock had reached it to the frame that showed it. A
    // frame that stalls delays its boundary no further than itself, so only
    // what the app adds counts.
    auto lateness = [&readings](double due, std::size_t shownFrame) {
        const auto dueFrame = static_cast<std::size_t>(
            std::lower_bound(readings.begin(), readings.end(), due) - readings.begin());
        if (dueFrame >= readings.size()) return readings[shownFrame] - due;
        return std::fabs(readings[shownFrame] - readings[dueFrame]);
    };
    double worstPhase = 0, worstSinceStart = 0, dueSinceStart = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        dueSinceStart += lengths[i];
        const double phaseStart = i == 0 ? 0 : readings[shown[i - 1]];
        worstPhase = std::max(worstPhase, lateness(phaseStart + lengths[i], shown[i]));
        worstSinceStart = std::max(worstSinceStart, lateness(dueSinceStart, shown[i]));
    }
    state.counters["boundaries"] = static_cast<double>(shown.size());
    state.counters["workout_h"] = shown.empty() ? 0 : readings[shown.back()] / 3600e3;
    state.counters["phase_error_max_ms"] = worstPhase;
    state.counters["since_start_error_max_ms"] = worstSinceStart;
    state.counters["final_drift_ms"] = shown.empty() ? 0 : readings[shown.back()] - dueSinceStart;
    state.counters["step_median_ms"] = percentile(steps, 0.5);
    double sum = 0;
    for (double step : steps) sum += step;
    // Off 1/60 s by a little when the recording held a stall: the replayed
    // frames then slide against whole seconds, and each boundary falls
    // anywhere within its frame.
    state.counters["step_mean_ms"] = sum / static_cast<double>(steps.size());
    state.counters["step_max_ms"] = maximum(steps);
    if (shown.size() != 2 * kRounds) state.SkipWithError("the workout did not end as set");
}

void BM_ThreeHourWorkout(benchmark::State& state) { threeHourWorkout(state, 60); }
void BM_ThreeHourWorkoutAt5994(benchmark::State& state) { threeHourWorkout(state, 59.94); }

BENCHMARK(BM_ThreeHourWorkout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeHourWorkoutAt5994)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two figures per trace. Each phase against the clock since the boundary
// before it: a phase is on time when its end is shown on the first frame
// whose clock has reached its length. And each boundary against the clock
// since the start: due when the lengths of all phases before it have passed.
// A round or rest that runs out drops the part of the frame beyond its end,
// so the second adds up what the first lets each phase lose.
std::vector<Figure> clockFigures(const Results& results) {
    std::vector<Figure> figures;
    const std::pair<const char*, const char*> runs[] = {
        {"BM_ThreeHourWorkout", "real 60 fps clock trace"},
        {"BM_ThreeHourWorkoutAt5994", "same trace at 59.94 fps"}};
    for (const auto& [run, trace] : runs) {
        if (const double* late = counter(results, run, "phase_error_max_ms"))
            figures.push_back({std::string("time keeping, latest of 90 phase ends against the "
                                           "clock since the phase began (") +
                                   trace + ", 3 h)",
                               *late, "one frame", kFrameMs, "ms", Goal::RatioAtMost, 1.0});
        if (const double* late = counter(results, run, "since_start_error_max_ms"))
            figures.push_back({std::string("time keeping, latest of 90 boundaries against the "
                                           "clock since the start (") +
                                   trace + ", 3 h)",
                               *late, "one frame", kFrameMs, "ms", Goal::RatioAtMost, 1.0});
    }
    return figures;
}
const RegisterFigures registered(clockFigures);

}  // namespace
}  // namespace vantora::bench

// Time keeping over a three-hour workout. The frame times of the real SDL
// loop (60 frames a second, paced on the performance counter, read through
// the app's millisecond clock) are recorded for 20 s, then replayed over and
// over through the headless backend until 45 rounds of 3 minutes with
// 1-minute rests are over: the app sees the real clock's steps and jitter for
// three hours of workout in a few seconds. At every boundary (a round or a
// rest runs out) the clock's time since the start is compared with the sum
// of the lengths the app was set to: for each phase on its own (does each
// phase last its length, to within a frame?) and since the start (does the
// error add up from phase to phase?). The same trace is also replayed slowed
// to 59.94 frames a second, the refresh of many displays, where a phase's
// end falls anywhere within a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "core/round_timer.hpp"
#include "platform/headless/headless_backend.hpp"
#include "shell/app.hpp"
#include "support/app_on_sdl.hpp"
#include "support/dropping_files.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"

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
        return platform::Services{clock,        base.audio,  base.renderer, base.display, base.urls,
                                  base.dialogs, base.device, base.ini,      base.random,  base.log};
    };
    AppOnSdl app(options);
    app.stepUntil("rmMain");
    app.startWorkout();
    app.run(60);
    std::vector<double> readings;
    app.run(kRecordedFrames + 1, [&] { readings.push_back(clock.last); });
    std::vector<double> steps;
    for (std::size_t i = 1; i < readings.size(); ++i)
        steps.push_back(readings[i] - readings[i - 1]);
    return steps;
}

struct Boundary {
    double clockMs;     // since the start
    double expectedMs;  // the lengths of the phases so far
};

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
    while (backend.runtime().currentScreen() != "rmMain") backend.frame();
    backend.frame();
    AppState& st = app.state();
    st.varRoundMinuteTens = 0, st.varRoundMinuteOnes = 3, st.varRoundSecondTens = 0,
    st.varRoundSecondOnes = 0;
    st.varRestMinuteTens = 0, st.varRestMinuteOnes = 1, st.varRestSecondTens = 0,
    st.varRestSecondOnes = 0;
    st.varRoundQuantity = kRounds;
    scrResetTimer(app.context());

    std::vector<Boundary> boundaries;
    std::size_t next = 0;
    auto frame = [&] {
        backend.frame(steps[next]);
        next = (next + 1) % steps.size();
    };
    for (auto _ : state) {
        platform::InputEvent space;
        space.kind = platform::InputEvent::Kind::KeyDown;
        // The round counts from the frame before the press: the first frame
        // that sees the press takes off the time since that frame.
        const double start = backend.clock.nowMillis();
        backend.runtime().pushInput(space);
        frame();
        space.kind = platform::InputEvent::Kind::KeyUp;
        backend.runtime().pushInput(space);
        std::string mode = st.varTimerMode;
        double expected = 0;
        int phases = 0;
        const int lastPhase = 2 * kRounds - 1;  // the last rest ends the workout
        while (phases <= lastPhase && backend.clock.nowMillis() - start < 4 * 3600e3) {
            frame();
            const bool stopped = st.varRoundTimerRunning == 0 && st.varRestTimerRunning == 0;
            if (st.varTimerMode == mode && !stopped) continue;
            expected += 1000 * (mode == "round" ? kRoundSeconds : kRestSeconds);
            boundaries.push_back({backend.clock.nowMillis() - start, expected});
            mode = st.varTimerMode;
            ++phases;
            if (stopped) break;
        }
    }
    double worstPhase = 0, lastError = 0, worstSinceStart = 0;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        const double sinceStart = boundaries[i].clockMs - boundaries[i].expectedMs;
        const double before = i == 0 ? 0 : boundaries[i - 1].clockMs - boundaries[i - 1].expectedMs;
        worstPhase = std::max(worstPhase, std::fabs(sinceStart - before));
        worstSinceStart = std::max(worstSinceStart, std::fabs(sinceStart));
        lastError = sinceStart;
    }
    state.counters["boundaries"] = static_cast<double>(boundaries.size());
    state.counters["workout_h"] = boundaries.empty() ? 0 : boundaries.back().clockMs / 3600e3;
    state.counters["phase_error_max_ms"] = worstPhase;
    state.counters["since_start_error_max_ms"] = worstSinceStart;
    state.counters["final_error_ms"] = lastError;
    state.counters["step_median_ms"] = percentile(steps, 0.5);
    state.counters["step_max_ms"] = maximum(steps);
    if (boundaries.size() != 2 * kRounds) state.SkipWithError("the workout did not end as set");
}

void BM_ThreeHourWorkout(benchmark::State& state) { threeHourWorkout(state, 60); }
void BM_ThreeHourWorkoutAt5994(benchmark::State& state) { threeHourWorkout(state, 59.94); }

BENCHMARK(BM_ThreeHourWorkout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeHourWorkoutAt5994)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<Figure> clockFigures(const Results& results) {
    std::vector<Figure> figures;
    const std::pair<const char*, const char*> runs[] = {
        {"BM_ThreeHourWorkout", "real 60 fps clock trace"},
        {"BM_ThreeHourWorkoutAt5994", "same trace at 59.94 fps"}};
    for (const auto& [run, trace] : runs) {
        const double* phase = counter(results, run, "phase_error_max_ms");
        const double* sinceStart = counter(results, run, "since_start_error_max_ms");
        if (!phase || !sinceStart) continue;
        figures.push_back({std::string("time keeping, worst phase against its length (") + trace +
                               ", 90 boundaries)",
                           *phase, "one frame", kFrameMs, "ms", Goal::RatioAtMost, 1.0});
        figures.push_back({std::string("time keeping, worst boundary against the clock since "
                                       "the start (") +
                               trace + ", 3 h)",
                           *sinceStart, "one frame", kFrameMs, "ms", Goal::RatioAtMost, 1.0});
    }
    return figures;
}
const RegisterFigures registered(clockFigures);

}  // namespace
}  // namespace vantora::bench

// Idle screens: where nothing changes from frame to frame (a paused workout,
// the settings, the help) the app still runs every frame's work but draws
// and presents nothing new. Their CPU per frame (the whole process's) against
// that of the main screen with a workout running (bench frame_cost.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw_list.hpp"
#include "engine/runtime.hpp"
#include "frame/paced_frames.hpp"
#include "support/app_on_sdl.hpp"
#include "support/figures.hpp"

namespace vantora::bench {
namespace {

constexpr std::uint64_t kSettleFrames = 120;

void idle(benchmark::State& state, AppOnSdl& app) {
    app.run(kSettleFrames);
    platform::DrawList& frames = app.backend().drawList();
    const std::uint64_t drawnBefore = frames.framesDrawn();
    Segments segments;
    for (auto _ : state) segments.measure("", [&](std::uint64_t n) { app.run(n); });
    segments.report(state);
    state.counters["drawn"] = static_cast<double>(frames.framesDrawn() - drawnBefore);
}

void BM_IdlePausedWorkout(benchmark::State& state) {
    AppOnSdl app;
    app.stepUntil(ScreenId::rmMain);
    app.startWorkout();
    app.run(60);
    app.pause();
    idle(state, app);
}

void idleScreen(benchmark::State& state, ScreenId screen) {
    AppOnSdl app;
    app.stepUntil(ScreenId::rmMain);
    app.runtime().gotoScreen(screenIndex(screen));
    app.stepUntil(screen);
    idle(state, app);
}

void BM_IdleSettings(benchmark::State& state) { idleScreen(state, ScreenId::rmSettings); }
void BM_IdleHelp(benchmark::State& state) { idleScreen(state, ScreenId::rmHelp); }

BENCHMARK(BM_IdlePausedWorkout)->Iterations(kSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSettings)->Iterations(kSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleHelp)->Iterations(kSegments)->Unit(benchmark::kMillisecond);

std::vector<Figure> idleFigures(const Results& results) {
    std::vector<Figure> figures;
    const double* running = counter(results, "BM_FrameCost", "app_cpu_ms_per_frame");
    if (running == nullptr) return figures;
    const std::pair<const char*, const char*> screens[] = {
        {"BM_IdlePausedWorkout", "idle CPU, main screen with the workout paused"},
        {"BM_IdleSettings", "idle CPU, settings screen"},
        {"BM_IdleHelp", "idle CPU, help screen"}};
    for (const auto& [benchmark, name] : screens)
        if (const double* idle = counter(results, benchmark, "cpu_ms_per_frame"))
            figures.push_back({name, *idle, "main screen with a workout running", *running,
                               "ms/frame", Goal::RatioAtMost, 0.25});
    return figures;
}
const RegisterFigures registered(idleFigures);

}  // namespace
}  // namespace vantora::bench

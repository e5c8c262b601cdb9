// Frame cost: the app on the real SDL backend (software renderer, dummy
// video driver) showing the main screen with a workout in progress, against
// a bare SDL2 loop that clears a window like the app's and draws the same
// textured rectangles at the same 60 frames a second. The figure is the CPU
// time of the whole process per frame (user and system, every thread).
//
// The app as it ships draws a frame only when it differs from the last one
// (the draw list); a running round changes the running indicator every 4th
// frame and the clock once a second. "Every frame drawn" forces each frame
// through the renderer, which shows what the app costs around the drawing.
// The three take turns segment by segment in one process, each with a
// window of its own, so that a change in the machine's speed during the run
// touches all of them alike.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.hpp"
#include "engine/draw_list.hpp"
#include "frame/paced_frames.hpp"
#include "support/app_on_sdl.hpp"
#include "support/bare_loop.hpp"
#include "support/figures.hpp"

namespace vantora::bench {
namespace {

constexpr std::uint64_t kWarmUpFrames = 120;

void BM_FrameCost(benchmark::State& state) {
    AppOnSdl app;
    app.stepUntil(ScreenId::rmMain);
    app.startWorkout();
    app.run(kWarmUpFrames);
    const std::vector<DrawnItem> items = captureLastFrame(app.backend(), VANTORA_ASSET_DIR);
    BareLoop bare(kWindowWidth, kWindowHeight, items);
    if (!bare.ok()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    bare.run(kWarmUpFrames);

    platform::DrawList& frames = app.backend().drawList();
    const std::function<void()> drawEveryFrame = [&frames] { frames.invalidate(); };
    Segments segments;
    std::uint64_t drawn = 0;
    for (auto _ : state) {
        const std::uint64_t before = frames.framesDrawn();
        segments.measure("app_", [&](std::uint64_t n) { app.run(n); });
        drawn += frames.framesDrawn() - before;
        segments.measure("every_frame_", [&](std::uint64_t n) { app.run(n, drawEveryFrame); });
        segments.measure("bare_", [&](std::uint64_t n) { bare.run(n); });
    }
    segments.report(state);
    state.counters["app_drawn_per_s"] =
        static_cast<double>(drawn) * 60 / static_cast<double>(kSegments * kFramesPerSegment);
    state.counters["things_drawn"] = static_cast<double>(items.size());
    state.counters["textured_rects"] = static_cast<double>(bare.texturedRects());
    // The same window: the same output in pixels.
    const platform::Size output = app.backend().display().sizePixels();
    state.counters["app_pixels"] = output.w * output.h;
    state.counters["bare_pixels"] = bare.outputSize().x * bare.outputSize().y;
    if (app.state().varRoundTimerRunning == 0) state.SkipWithError("the workout stopped");
}

BENCHMARK(BM_FrameCost)->Iterations(kSegments)->Unit(benchmark::kMillisecond);

// The call on screen: the same running workout with the call shown and, in
// the segments between, with it switched off, as the main screen was before
// it had one; each as the app ships and with every frame drawn.
void BM_CallOnScreenCost(benchmark::State& state) {
    AppOnSdl app;
    app.stepUntil(ScreenId::rmMain);
    app.startWorkout();
    app.run(kWarmUpFrames);
    platform::DrawList& frames = app.backend().drawList();
    const std::function<void()> drawEveryFrame = [&frames] { frames.invalidate(); };
    AppState& st = app.state();
    Segments segments;
    for (auto _ : state) {
        for (const bool drawAll : {false, true}) {
            const std::string how = drawAll ? "every_frame_" : "";
            const auto run = [&](std::uint64_t n) {
                drawAll ? app.run(n, drawEveryFrame) : app.run(n);
            };
            st.varShowCall = 1;
            segments.measure(how + "call_", run);
            st.varShowCall = 0;
            segments.measure(how + "no_call_", run);
        }
    }
    segments.report(state);
    if (st.varRoundTimerRunning == 0) state.SkipWithError("the workout stopped");
    if (st.varShownCall.empty()) state.SkipWithError("no call was shown");
}

BENCHMARK(BM_CallOnScreenCost)->Iterations(kSegments)->Unit(benchmark::kMillisecond);

std::vector<Figure> callOnScreen(const Results& results) {
    std::vector<Figure> figures;
    for (const std::string how : {"", "every_frame_"}) {
        const double* shown =
            counter(results, "BM_CallOnScreenCost", how + "call_cpu_ms_per_frame");
        const double* none =
            counter(results, "BM_CallOnScreenCost", how + "no_call_cpu_ms_per_frame");
        if (!shown || !none) continue;
        figures.push_back({how.empty() ? "frame CPU, main screen running, the call shown"
                                       : "frame CPU, the call shown, every frame drawn",
                           *shown, "the same with no call shown", *none, "ms/frame",
                           Goal::RatioAtMost, 1.1});
    }
    return figures;
}

std::vector<Figure> frameCost(const Results& results) {
    std::vector<Figure> figures;
    const double* bare = counter(results, "BM_FrameCost", "bare_cpu_ms_per_frame");
    const double* app = counter(results, "BM_FrameCost", "app_cpu_ms_per_frame");
    const double* every = counter(results, "BM_FrameCost", "every_frame_cpu_ms_per_frame");
    if (!bare || !app || !every) return figures;
    const std::string floor = "bare SDL loop, same window and textured rectangles, 60 fps";
    figures.push_back({"frame CPU, main screen with a workout running", *app, floor, *bare,
                       "ms/frame", Goal::RatioAtMost, 1.3});
    figures.push_back({"frame CPU, main screen running, every frame drawn", *every, floor, *bare,
                       "ms/frame", Goal::RatioAtMost, 1.3});
    return figures;
}
const RegisterFigures registered(frameCost);
const RegisterFigures registeredCall(callOnScreen);

}  // namespace
}  // namespace vantora::bench

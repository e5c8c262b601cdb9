// The whole-process figures of the app binary in a real X window (the
// display DISPLAY names; scripts/bench starts an Xvfb of its own), once with
// SDL's OpenGL renderer (Mesa's software GL where there is no GPU) and once
// with its software renderer, each against its floor:
//  - start-up to the first frame of rmMain, everything loaded, against the
//    30 frames of rmInitial at 60 fps;
//  - peak resident memory of the app running a workout, and its CPU time
//    per frame over 10 s of it (every thread, the GL driver's among them),
//    against the bare SDL loop (bench_bare_window) in the same kind of
//    window drawing what the app's main screen draws, at 60 fps.
// Sound is decoded and mixed on SDL's dummy audio driver, as it would be for
// a sound card. Says "skipped" when there is no display, or when SDL would
// not give a renderer that was asked for.
// Usage: bench_window [RUNS] (9 start-ups a renderer by default).
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "support/app_runs.hpp"
#include "support/figures.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

constexpr double kWarmUpSeconds = 2;
constexpr double kRunningSeconds = 10;

struct Renderer {
    const char* sdlName;  // SDL_RENDER_DRIVER
    const char* shown;    // in the figures' names
};
constexpr Renderer kRenderers[] = {{"opengl", "OpenGL"}, {"software", "software"}};

EnvironmentChanges windowEnvironment(const Renderer& renderer) {
    return {{"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"SDL_RENDER_DRIVER", renderer.sdlName},
            {"LIBGL_ALWAYS_SOFTWARE", "1"}};
}

void say(const std::string& who, const RunFigures& run) {
    std::cout << who << ": peak resident " << run.peakMb << " MB; after the stretch resident "
              << run.residentMb << " MB, of it anonymous " << run.anonymousMb << " MB; CPU "
              << run.cpuMsPerFrame << " ms/frame\n";
}

// The figures of one renderer; none when SDL would not give it (said so);
// nothing when a run failed (said on stderr).
std::optional<std::vector<Figure>> measureRenderer(const Renderer& renderer,
                                                   const Programs& programs,
                                                   const std::string& frameFile, int runs) {
    const EnvironmentChanges environment = windowEnvironment(renderer);
    const std::string where = std::string(" (X window, ") + renderer.shown + " renderer)";
    std::cout << "== " << renderer.shown << " renderer\n";
    const std::optional<StartUps> startUps = measureStartUps(programs, runs, environment);
    if (!startUps) return std::nullopt;
    if (startUps->renderer != renderer.sdlName) {
        std::cout << "skipped: SDL gave the app the renderer \"" << startUps->renderer
                  << "\" for \"" << renderer.sdlName << "\"\n";
        return std::vector<Figure>{};
    }
    std::cout << "start-ups (ms):";
    for (double ms : startUps->ms) std::cout << ' ' << ms;
    std::cout << '\n';
    const std::optional<RunFigures> app =
        measureRunningApp(programs, kWarmUpSeconds, kRunningSeconds, environment);
    const std::optional<RunFigures> bare =
        measureBareLoop(programs, frameFile, kWarmUpSeconds, kRunningSeconds, environment);
    if (!app || !bare) return std::nullopt;
    say("app", *app);
    say("bare loop (renderer " + bare->renderer + ")", *bare);
    const std::string floor = "bare SDL loop, same window and textures, 60 fps";
    std::vector<Figure> figures = startUpFigures(*startUps, where);
    figures.push_back({"peak resident memory, app running a workout" + where, app->peakMb, floor,
                       bare->peakMb, "MB", Goal::RatioAtMost, 1.3});
    figures.push_back({"frame CPU, main screen with a workout running" + where, app->cpuMsPerFrame,
                       floor, bare->cpuMsPerFrame, "ms/frame", Goal::RatioAtMost, 1.3});
    return figures;
}

int run(int runs) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::cout << "skipped: no X display (DISPLAY is not set)\n";
        return 0;
    }
    const Programs programs{VANTORA_APP_BINARY, VANTORA_BARE_WINDOW_BINARY};
    TempDir items;
    const std::string frameFile = items.path() + "/frame.txt";
    writeRunningFrame(frameFile);
    std::vector<Figure> figures;
    bool failed = false;
    for (const Renderer& renderer : kRenderers) {
        const auto more = measureRenderer(renderer, programs, frameFile, runs);
        if (more) figures.insert(figures.end(), more->begin(), more->end());
        failed = failed || !more;
    }
    std::cout << '\n';
    for (const Figure& f : figures) print(f, std::cout);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace vantora::bench

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    return vantora::bench::run(runs);
}

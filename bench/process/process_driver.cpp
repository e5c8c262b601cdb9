// Whole-process figures of the app binary, each against its floor:
//  - start-up: from starting the process to the first frame of rmMain, with
//    every sound decoded and every picture rasterized by then, against the
//    30 frames of the start-up screen at 60 frames a second (0.5 s);
//  - memory: the peak resident memory of the app running a workout, against
//    the bare SDL loop (bench_bare_window) in the same window drawing the
//    same things for as many frames.
// Both run on SDL's dummy drivers (sound is decoded and mixed, nothing is
// heard); bench_window takes the same figures in a real X window.
// Usage: bench_process [RUNS] (9 start-ups by default).
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "support/app_on_sdl.hpp"
#include "support/app_runs.hpp"
#include "support/figures.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

constexpr double kWarmUpSeconds = 2;
constexpr double kRunningSeconds = 5;

int run(int runs) {
    useDummyDrivers();
    const Programs programs{VANTORA_APP_BINARY, VANTORA_BARE_WINDOW_BINARY};
    const std::optional<StartUps> startUps = measureStartUps(programs, runs);
    if (!startUps) return 1;
    std::cout << "start-ups (ms):";
    for (double ms : startUps->ms) std::cout << ' ' << ms;
    std::cout << (startUps->everythingLoaded
                      ? "\nevery sound and picture was loaded by then\n"
                      : "\nNOT every sound and picture was loaded by then\n");

    TempDir items;
    const std::string itemsFile = items.path() + "/frame.txt";
    writeRunningFrame(itemsFile);
    const std::optional<RunFigures> app =
        measureRunningApp(programs, kWarmUpSeconds, kRunningSeconds);
    const std::optional<RunFigures> bare =
        measureBareLoop(programs, itemsFile, kWarmUpSeconds, kRunningSeconds);
    if (!app || !bare) return 1;
    std::cout << "peak resident memory: app " << app->peakMb << " MB, bare loop " << bare->peakMb
              << " MB\n\n";

    std::vector<Figure> figures = startUpFigures(*startUps, "");
    figures.push_back({"peak resident memory, app running a workout", app->peakMb,
                       "bare SDL loop, same window and textures", bare->peakMb, "MB",
                       Goal::ExcessAtMost, 40});
    for (const Figure& f : figures) print(f, std::cout);
    return startUps->everythingLoaded ? 0 : 1;
}

}  // namespace
}  // namespace vantora::bench

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    return vantora::bench::run(runs);
}

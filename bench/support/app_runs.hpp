// Runs of the app binary and of the bare SDL loop (bench_bare_window) as
// processes of their own, for the whole-process figures: start-up to the
// first frame of rmMain (the app's hidden --report-startup), and a running
// workout's peak resident memory and CPU time per frame against the bare
// loop drawing the same things in the same kind of window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/child_process.hpp"
#include "support/figures.hpp"

namespace vantora::bench {

// The programs, as the build names them.
struct Programs {
    std::string app;
    std::string bareWindow;
};

// The app in a 720 × 1280 window for `frames` frames, its settings in `settings`.
std::vector<std::string> appCommand(const Programs& programs, const std::string& settings,
                                    int frames);

struct StartUps {
    std::vector<double> ms;        // from starting the process to the first frame of rmMain
    bool everythingLoaded = true;  // every sound decoded and picture rasterized by then
    std::string renderer;          // the one SDL chose, as the app said
};

// `runs` start-ups after one that makes the settings file and fills the page
// cache; nothing when the app did not report its start-up (said on stderr).
std::optional<StartUps> measureStartUps(const Programs& programs, int runs,
                                        const EnvironmentChanges& environment = {});
// The median and the slowest against the 30 frames of rmInitial at 60 fps.
std::vector<Figure> startUpFigures(const StartUps& startUps, const std::string& where);

// What the main screen of a running workout draws, written for
// bench_bare_window into `file` (taken in this process, on SDL's dummy
// driver, in a window of the same size).
void writeRunningFrame(const std::string& file);

// One process's figures of a run: its peak resident memory, and the CPU time
// per frame over a stretch of its running (paced at 60 frames a second).
struct RunFigures {
    double peakMb = 0;
    double cpuMsPerFrame = 0;
    double residentMb = 0;   // at the end of the stretch: all of it,
    double anonymousMb = 0;  // what no file holds (heap, the driver's buffers)
    std::string renderer;    // the one SDL chose, as the process said
};

// The app running a workout (--start) and the bare loop drawing `frameFile`,
// each measured from `warmUpSeconds` after it showed its first frame for
// `seconds`. Nothing when one of them failed (said on stderr).
std::optional<RunFigures> measureRunningApp(const Programs& programs, double warmUpSeconds,
                                            double seconds,
                                            const EnvironmentChanges& environment = {});
std::optional<RunFigures> measureBareLoop(const Programs& programs, const std::string& frameFile,
                                          double warmUpSeconds, double seconds,
                                          const EnvironmentChanges& environment = {});

}  // namespace vantora::bench

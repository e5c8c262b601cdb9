/*
 * Starts the app or the bare loop as a child process, reads the marks and numbers it prints, and
 * turns them into start-up times or memory and CPU figures. The running app and the bare loop go
 * through the same measuring function with the same frame count, so their figures can be compared.
 * The parsing helpers depend on the exact wording of the programs' output, so a change of wording
 * there must be made here too. A run that fails gives an empty optional.
 */
#include "support/app_runs.hpp"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "support/app_on_sdl.hpp"
#include "support/frame_capture.hpp"
#include "support/process_stats.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

// 30 frames at 60 a second: 500 ms, the least a start-up can take while that screen shows.
constexpr double kStartScreenMs = 30 * 1000.0 / 60;
constexpr const char* kAppShown = "startup: first frame of rmMain shown";
constexpr const char* kBareShown = "bare: first frame shown";
// Frames beyond the measured stretch: the start-up, and a margin so that
// the process is still running when its stretch ends.
constexpr double kSpareSeconds = 3;

// The app's line "... (monotonic clock T ms); sounds decoded a/b, pictures ready; renderer R".
std::optional<double> firstMainFrameAtMs(const std::string& out) {
    const std::string mark = "monotonic clock ";
    const std::size_t at = out.find(mark);
    if (at == std::string::npos) return std::nullopt;
    // strtod stops at the first character that is not part of a number, so "1234.5 ms" gives
    // 1234.5.
    return std::strtod(out.c_str() + at + mark.size(), nullptr);
}

bool everythingLoaded(const std::string& out) {
    const std::size_t at = out.find("sounds decoded ");
    if (at == std::string::npos || out.find("pictures ready") == std::string::npos) return false;
    const std::size_t slash = out.find('/', at);
    // 15 is the length of "sounds decoded ". From "sounds decoded 12/12, pictures ready" this
    // takes "12" before the slash and "12" up to the comma. The two are compared as text, without
    // being converted to numbers.
    const std::string decoded = out.substr(at + 15, slash - at - 15);
    const std::string found = out.substr(slash + 1, out.find(',', slash) - slash - 1);
    return decoded == found;
}

// The word after "renderer " in a process's output.
std::string rendererIn(const std::string& out) {
    const std::string mark = "renderer ";
    const std::size_t at = out.find(mark);
    if (at == std::string::npos) return "";
    const std::size_t from = at + mark.size();
    // When no delimiter follows, the count becomes larger than what is left, and substr then takes
    // everything to the end of the output.
    return out.substr(from, out.find_first_of(",; \n", from) - from);
}

int framesFor(double warmUpSeconds, double seconds) {
    // A warm-up of 2 s and a stretch of 10 s give (2 + 10 + 3) * 60 = 900 frames.
    return static_cast<int>((warmUpSeconds + seconds + kSpareSeconds) * 60);
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits for `shown` in the output, then measures the stretch and lets the
// process end.
std::optional<RunFigures> measure(ChildProcess& child, const std::string& shown,
                                  double warmUpSeconds, double seconds) {
    // The warm-up counts from the moment the mark is read, so the time the process needs to start
    // does not shorten it.
    if (!child.started() || !child.readUntil(shown)) return std::nullopt;
    sleepSeconds(warmUpSeconds);
    const double wall0 = monotonicSeconds();
    const std::optional<double> cpu0 = child.cpuSeconds();
    sleepSeconds(seconds);
    const std::optional<double> cpu1 = child.cpuSeconds();
    // The frames are not counted but derived from the elapsed time, which relies on the child
    // being paced at 60 a second. Over 10 s that is 600 frames, so 1.2 s of CPU time comes to 2 ms
    // a frame.
    const double frames = (monotonicSeconds() - wall0) * 60;
    RunFigures figures;
    // Memory is read while the child still runs, since its entry in /proc is gone once it has been
    // waited for. A reading that fails is kept as 0 and does not fail the run.
    figures.residentMb = child.residentMb().value_or(0);
    figures.anonymousMb = child.residentMb("Anonymous").value_or(0);
    const Outcome end = child.finish();
    // Checked only after finish(), so that the child is waited for and its exit status known even
    // when a CPU reading failed. A child that ended too early to be read gives no figures.
    if (end.status != 0 || !cpu0 || !cpu1) return std::nullopt;
    figures.peakMb = end.peakMb;
    figures.renderer = rendererIn(end.out);
    figures.cpuMsPerFrame = (*cpu1 - *cpu0) * 1000 / frames;
    return figures;
}

}  // namespace

std::vector<std::string> appCommand(const Programs& programs, const std::string& settings,
                                    int frames) {
    const std::string count = std::to_string(frames);
    return {programs.app, "--settings-dir", settings, "--window", "720x1280", "--frames", count};
}

std::optional<StartUps> measureStartUps(const Programs& programs, int runs,
                                        const EnvironmentChanges& environment) {
    TempDir settings;
    StartUps startUps;
    // The bound is inclusive: 5 runs start 6 processes, and the first is left out of the results
    // below. All share one settings folder, so the later ones find the file the first one made.
    for (int i = 0; i <= runs; ++i) {
        // 40 frames leave 10 beyond the 30 of rmInitial for the main screen to show and be
        // reported.
        std::vector<std::string> command = appCommand(programs, settings.path(), 40);
        command.push_back("--report-startup");
        const Outcome o = runProgram(command, environment);
        const std::optional<double> shownAt = firstMainFrameAtMs(o.out);
        if (o.status != 0 || !shownAt) {
            std::cerr << "the app did not report its start-up:\n" << o.out;
            return std::nullopt;
        }
        if (i == 0) continue;
        // Both times come from the monotonic clock, which all processes of the system share, so
        // the parent's reading can be subtracted from the child's.
        startUps.ms.push_back(*shownAt - o.startedAtMs);
        // One incomplete run makes this false for the whole set.
        startUps.everythingLoaded = startUps.everythingLoaded && everythingLoaded(o.out);
        startUps.renderer = rendererIn(o.out);
    }
    return startUps;
}

std::vector<Figure> startUpFigures(const StartUps& startUps, const std::string& where) {
    const std::string loaded =
        startUps.everythingLoaded ? "everything loaded" : "NOT everything loaded";
    const std::string floor = "30 frames of rmInitial at 60 fps";
    return {
        {"start-up to the first frame of rmMain" + where + ", " + loaded + " (median)",
         percentile(startUps.ms, 0.5), floor, kStartScreenMs, "ms", Goal::RatioAtMost, 1.1},
        {"start-up to the first frame of rmMain" + where + " (slowest)", maximum(startUps.ms),
         floor, kStartScreenMs, "ms", Goal::RatioAtMost, 1.1},
    };
}

void writeRunningFrame(const std::string& file) {
    AppOnSdl captured;
    // startWorkout() needs the main screen to be showing. The 60 paced frames after it let the
    // workout run for about a second before the last frame is captured.
    captured.stepUntil(ScreenId::rmMain);
    captured.startWorkout();
    captured.run(60);
    writeItems(captureLastFrame(captured.backend(), VANTORA_ASSET_DIR), file);
}

std::optional<RunFigures> measureRunningApp(const Programs& programs, double warmUpSeconds,
                                            double seconds, const EnvironmentChanges& environment) {
    // Declared before the child process and so removed after it: the folder exists for as long as
    // the app can use it.
    TempDir settings;
    std::vector<std::string> command =
        appCommand(programs, settings.path(), framesFor(warmUpSeconds, seconds));
    command.insert(command.end(), {"--start", "--report-startup"});
    ChildProcess app(command, environment);
    std::optional<RunFigures> figures = measure(app, kAppShown, warmUpSeconds, seconds);
    if (!figures) std::cerr << "the app's run for the running figures failed\n";
    return figures;
}

std::optional<RunFigures> measureBareLoop(const Programs& programs, const std::string& frameFile,
                                          double warmUpSeconds, double seconds,
                                          const EnvironmentChanges& environment) {
    ChildProcess bare(
        {programs.bareWindow, frameFile, std::to_string(framesFor(warmUpSeconds, seconds))},
        environment);
    std::optional<RunFigures> figures = measure(bare, kBareShown, warmUpSeconds, seconds);
    if (!figures) std::cerr << "the bare loop's run failed\n";
    return figures;
}

}  // namespace vantora::bench

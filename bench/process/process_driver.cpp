// Whole-process figures of the app binary, each against its floor:
//  - start-up: from starting the process to the first frame of rmMain, with
//    every sound decoded and every picture rasterized by then, against the
//    30 frames of the start-up screen at 60 frames a second (0.5 s);
//  - memory: the peak resident memory of the app running a workout, against
//    the bare SDL loop (bench_bare_window) in the same window drawing the
//    same things for as many frames.
// Both run on SDL's dummy drivers (sound is decoded and mixed, nothing is
// heard). Usage: bench_process [RUNS] (9 start-ups by default).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "support/app_on_sdl.hpp"
#include "support/figures.hpp"
#include "support/frame_capture.hpp"
#include "support/process_stats.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"

extern char** environ;

namespace vantora::bench {
namespace {

constexpr double kStartScreenMs = 30 * 1000.0 / 60;
constexpr const char* kRunningFrames = "600";  // 10 s, most of it a running workout

struct Outcome {
    std::string out;
    double startedAtMs = 0;  // the monotonic clock when the process was started
    double peakMb = 0;
    int status = -1;
};

// Runs a program to its end, its output read as it comes; the peak resident
// memory is the child's own (wait4).
Outcome runProgram(const std::vector<std::string>& words) {
    Outcome run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> copy = words;
    std::vector<char*> argv;
    for (std::string& w : copy) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    run.startedAtMs = monotonicSeconds() * 1000;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
    return run;
}

// The app's line "... (monotonic clock T ms); sounds decoded a/b, pictures ready".
std::optional<double> firstMainFrameAtMs(const std::string& out) {
    const std::string mark = "monotonic clock ";
    const std::size_t at = out.find(mark);
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(out.c_str() + at + mark.size(), nullptr);
}

bool everythingLoaded(const std::string& out) {
    const std::size_t at = out.find("sounds decoded ");
    if (at == std::string::npos || out.find("pictures ready") == std::string::npos) return false;
    const std::size_t slash = out.find('/', at);
    const std::string decoded = out.substr(at + 15, slash - at - 15);
    const std::string found = out.substr(slash + 1, out.find(',', slash) - slash - 1);
    return decoded == found;
}

std::vector<std::string> appCommand(const std::string& settings, const char* frames) {
    return {VANTORA_APP_BINARY, "--settings-dir", settings, "--window",
            "720x1280",         "--frames",       frames};
}

int run(int runs) {
    useDummyDrivers();
    TempDir settings;
    std::vector<double> startups;
    bool loaded = true;
    // The first run makes the settings file and fills the page cache; the
    // others start as the app usually starts, with its file in place.
    for (int i = 0; i <= runs; ++i) {
        std::vector<std::string> command = appCommand(settings.path(), "40");
        command.push_back("--report-startup");
        const Outcome o = runProgram(command);
        const std::optional<double> shownAt = firstMainFrameAtMs(o.out);
        if (o.status != 0 || !shownAt) {
            std::cerr << "bench_process: the app did not report its start-up:\n" << o.out;
            return 1;
        }
        if (i == 0) continue;
        startups.push_back(*shownAt - o.startedAtMs);
        loaded = loaded && everythingLoaded(o.out);
    }
    std::cout << "start-ups (ms):";
    for (double ms : startups) std::cout << ' ' << ms;
    std::cout << (loaded ? "\nevery sound and picture was loaded by then\n"
                         : "\nNOT every sound and picture was loaded by then\n");

    std::vector<std::string> running = appCommand(settings.path(), kRunningFrames);
    running.push_back("--start");
    const Outcome app = runProgram(running);
    TempDir items;
    const std::string itemsFile = items.path() + "/frame.txt";
    {
        AppOnSdl captured;
        captured.stepUntil(ScreenId::rmMain);
        captured.startWorkout();
        captured.run(60);
        writeItems(captureLastFrame(captured.backend(), VANTORA_ASSET_DIR), itemsFile);
    }
    const Outcome bare = runProgram({VANTORA_BARE_WINDOW_BINARY, itemsFile, kRunningFrames});
    if (app.status != 0 || bare.status != 0) {
        std::cerr << "bench_process: a run for the memory figure failed\n";
        return 1;
    }
    std::cout << "peak resident memory: app " << app.peakMb << " MB, bare loop " << bare.peakMb
              << " MB\n\n";

    const std::vector<Figure> figures = {
        {loaded ? "start-up to the first frame of rmMain, everything loaded (median)"
                : "start-up to the first frame of rmMain, NOT everything loaded (median)",
         percentile(startups, 0.5), "30 frames of rmInitial at 60 fps", kStartScreenMs, "ms",
         Goal::RatioAtMost, 1.1},
        {"start-up to the first frame of rmMain (slowest)", maximum(startups),
         "30 frames of rmInitial at 60 fps", kStartScreenMs, "ms", Goal::RatioAtMost, 1.1},
        {"peak resident memory, app running a workout", app.peakMb,
         "bare SDL loop, same window and textures", bare.peakMb, "MB", Goal::ExcessAtMost, 40},
    };
    for (const Figure& f : figures) print(f, std::cout);
    return loaded ? 0 : 1;
}

}  // namespace
}  // namespace vantora::bench

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    return vantora::bench::run(runs);
}

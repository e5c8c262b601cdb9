// Whether storing the settings file costs a running workout its frames: the
// real SDL loop with a workout running, each frame's work timed (events,
// the app's frame, drawing, presenting), with the settings file stored on
// the disk and with every store dropped. The two take turns every 10 s in
// one app, so that both meet the machine and its disk in the same moods.
// The running round stores the file every 5 s and on every called shout.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "base/app_state.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "support/app_on_sdl.hpp"
#include "support/dropping_files.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"

namespace vantora::bench {
namespace {

constexpr int kFramesPerTurn = 600;  // 10 s
constexpr int kTurns = 8;            // 40 s each way
constexpr double kFrameBudgetMs = 1000.0 / 60;

// Stores on the disk or drops them, as told between frames; counts the
// stores (one rename each) either way. Reading goes to the disk always.
class SwitchedFiles : public platform::FileSystem {
public:
    int openForWrite(const std::string& p) override { return to().openForWrite(p); }
    int openForAppend(const std::string& p) override { return to().openForAppend(p); }
    ssize_t write(int fd, const void* d, std::size_t n) override { return to().write(fd, d, n); }
    int fsync(int fd) override { return to().fsync(fd); }
    int close(int fd) override { return to().close(fd); }
    int rename(const std::string& a, const std::string& b) override {
        ++stores;
        return to().rename(a, b);
    }
    int fsyncDirectory(const std::string& d) override { return to().fsyncDirectory(d); }
    int unlink(const std::string& p) override { return to().unlink(p); }
    int readAll(const std::string& p, std::string& out) override { return disk_.readAll(p, out); }
    int makeDirectories(const std::string& d) override { return disk_.makeDirectories(d); }
    // Where the stores go, so that a dropped store is not taken for a
    // change of the file on the disk.
    int stamp(const std::string& p, platform::FileStamp& out) override {
        return to().stamp(p, out);
    }
    int lock(const std::string& p) override { return disk_.lock(p); }
    void unlock(int handle) override { disk_.unlock(handle); }

    bool toDisk = true;
    int stores = 0;

private:
    platform::FileSystem& to() { return toDisk ? disk_ : dropping_; }
    platform::FileSystem& disk_ = platform::posixFileSystem();
    DroppingFiles dropping_;
};

struct FrameTimes {
    std::vector<double> all, storing;
    int stores = 0;

    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "p50_ms"] = percentile(all, 0.5);
        state.counters[name + "p99_ms"] = percentile(all, 0.99);
        state.counters[name + "max_ms"] = maximum(all);
        state.counters[name + "storing_max_ms"] = maximum(storing);
        state.counters[name + "storing_p50_ms"] = percentile(storing, 0.5);
        state.counters[name + "stores"] = stores;
        int over = 0;
        for (double ms : all) over += ms > kFrameBudgetMs;
        state.counters[name + "over_budget"] = over;
    }
};

// Paced frames as the backend's loop runs them, each frame's work timed.
void timeFrames(AppOnSdl& app, SwitchedFiles& files, FrameTimes& times) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    const double ticksPerMilli = static_cast<double>(ticksPerSecond) / 1000;
    platform::FramePacer pacer(ticksPerSecond, 60, SDL_GetPerformanceCounter());
    for (int i = 0; i < kFramesPerTurn; ++i) {
        const int stores = files.stores;
        const std::uint64_t start = SDL_GetPerformanceCounter();
        app.backend().step(app.runtime());
        const std::uint64_t end = SDL_GetPerformanceCounter();
        const double millis = static_cast<double>(end - start) / ticksPerMilli;
        times.all.push_back(millis);
        if (files.stores != stores) times.storing.push_back(millis), ++times.stores;
        pacer.sleep(pacer.ticksToWait(end));
    }
}

void BM_FramesWithStores(benchmark::State& state) {
    SwitchedFiles files;
    AppOnSdl::Options options;
    options.files = &files;
    AppOnSdl app(options);
    app.stepUntil(ScreenId::rmMain);
    app.startWorkout();
    app.run(120);  // everything loaded and rendered once
    FrameTimes onDisk, dropped;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            files.toDisk = turn % 2 == 1;
            timeFrames(app, files, files.toDisk ? onDisk : dropped);
        }
    }
    if (app.state().varRoundTimerRunning == 0) state.SkipWithError("the workout stopped");
    onDisk.report(state, "disk_");
    dropped.report(state, "dropped_");
}

BENCHMARK(BM_FramesWithStores)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<Figure> frameFigures(const Results& results) {
    std::vector<Figure> figures;
    const std::string run = "BM_FramesWithStores";
    const double* withStores = counter(results, run, "disk_p99_ms");
    const double* dropped = counter(results, run, "dropped_p99_ms");
    const double* slowest = counter(results, run, "disk_storing_max_ms");
    if (!withStores || !dropped || !slowest) return figures;
    figures.push_back({"frame time p99, running workout, settings stored on disk", *withStores,
                       "same, every store dropped", *dropped, "ms", Goal::RatioAtMost, 1.1});
    figures.push_back({"slowest frame that stored the settings file", *slowest,
                       "the frame's budget at 60 fps", kFrameBudgetMs, "ms", Goal::RatioAtMost,
                       1.0});
    return figures;
}
const RegisterFigures registered(frameFigures);

}  // namespace
}  // namespace vantora::bench

// Whether storing the settings file costs a running workout its frames: the
// real SDL loop with a workout running, each frame's work timed (events,
// the app's frame, drawing, presenting), once with the settings file on the
// disk and once on a file system that drops every write. The running round
// stores the file every 5 s and on every called shout.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "core/app_state.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/settings_file.hpp"
#include "support/app_on_sdl.hpp"
#include "support/dropping_files.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"

namespace vantora::bench {
namespace {

constexpr int kFramesTimed = 3600;  // a minute
constexpr double kFrameBudgetMs = 1000.0 / 60;

// Counts the stores (one rename each) of the file system it stands before.
class CountingFiles : public platform::FileSystem {
public:
    explicit CountingFiles(platform::FileSystem& inner) : inner_(inner) {}
    int openForWrite(const std::string& p) override { return inner_.openForWrite(p); }
    ssize_t write(int fd, const void* d, std::size_t n) override { return inner_.write(fd, d, n); }
    int fsync(int fd) override { return inner_.fsync(fd); }
    int close(int fd) override { return inner_.close(fd); }
    int rename(const std::string& a, const std::string& b) override {
        ++stores;
        return inner_.rename(a, b);
    }
    int fsyncDirectory(const std::string& d) override { return inner_.fsyncDirectory(d); }
    int unlink(const std::string& p) override { return inner_.unlink(p); }
    int readAll(const std::string& p, std::string& out) override { return inner_.readAll(p, out); }
    int makeDirectories(const std::string& d) override { return inner_.makeDirectories(d); }
    int stores = 0;

private:
    platform::FileSystem& inner_;
};

void framesOfARunningWorkout(benchmark::State& state, platform::FileSystem& files) {
    CountingFiles counting(files);
    AppOnSdl::Options options;
    options.files = &counting;
    AppOnSdl app(options);
    app.stepUntil("rmMain");
    app.startWorkout();
    app.run(120);  // everything loaded and rendered once

    std::vector<double> all, storing;
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    const double ticksPerMilli = static_cast<double>(ticksPerSecond) / 1000;
    const int storesBefore = counting.stores;
    for (auto _ : state) {
        platform::FramePacer pacer(ticksPerSecond, 60, SDL_GetPerformanceCounter());
        for (int i = 0; i < kFramesTimed; ++i) {
            const int stores = counting.stores;
            const std::uint64_t start = SDL_GetPerformanceCounter();
            app.backend().step(app.runtime());
            const std::uint64_t end = SDL_GetPerformanceCounter();
            const double millis = static_cast<double>(end - start) / ticksPerMilli;
            all.push_back(millis);
            if (counting.stores != stores) storing.push_back(millis);
            const std::uint64_t wait = pacer.ticksToWait(end);
            std::this_thread::sleep_for(std::chrono::nanoseconds(
                static_cast<std::int64_t>(static_cast<double>(wait) * 1e9 / ticksPerSecond)));
        }
    }
    if (app.state().varRoundTimerRunning == 0) state.SkipWithError("the workout stopped");
    state.counters["p50_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["max_ms"] = maximum(all);
    state.counters["storing_max_ms"] = maximum(storing);
    state.counters["storing_p50_ms"] = percentile(storing, 0.5);
    state.counters["stores"] = counting.stores - storesBefore;
    int over = 0;
    for (double ms : all) over += ms > kFrameBudgetMs;
    state.counters["over_budget"] = over;
}

void BM_FramesStoringOnDisk(benchmark::State& state) {
    framesOfARunningWorkout(state, platform::posixFileSystem());
}

void BM_FramesStoresDropped(benchmark::State& state) {
    DroppingFiles dropping;
    framesOfARunningWorkout(state, dropping);
}

BENCHMARK(BM_FramesStoresDropped)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesStoringOnDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<Figure> frameFigures(const Results& results) {
    std::vector<Figure> figures;
    const double* withStores = counter(results, "BM_FramesStoringOnDisk", "p99_ms");
    const double* dropped = counter(results, "BM_FramesStoresDropped", "p99_ms");
    const double* slowest = counter(results, "BM_FramesStoringOnDisk", "storing_max_ms");
    if (withStores && dropped)
        figures.push_back({"frame time p99, running workout, settings stored on disk", *withStores,
                           "same, every store dropped", *dropped, "ms", Goal::RatioAtMost, 1.1});
    if (slowest)
        figures.push_back({"slowest frame that stored the settings file", *slowest,
                           "the frame's budget at 60 fps", kFrameBudgetMs, "ms", Goal::RatioAtMost,
                           1.0});
    return figures;
}
const RegisterFigures registered(frameFigures);

}  // namespace
}  // namespace vantora::bench

// The training log at ten years of daily workouts (3,650 lines), on the real
// file system: a workout added to it against a store of the settings file as
// a round makes it, the History screen's first frame (the log read and the
// charts made, from an app that has not read it yet) against a frame's
// budget, and the log read and parsed against reading the settings file.
// The adds and the stores take turns, so that both meet the disk in the same
// moods. VANTORA_BENCH_DIR chooses the file system.
#include "history/history_log.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "base/app_state.hpp"
#include "base/context.hpp"
#include "base/screen_id.hpp"
#include "engine/settings_file.hpp"
#include "history/history_csv.hpp"
#include "history/history_dates.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "storage/settings_ini.hpp"
#include "support/figures.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

constexpr int kYearsOfDays = 3650;
constexpr int kTurns = 400;

double millisSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

HistoryRow dailyWorkout(std::int64_t day) {
    const CivilDate d = civilDate(day);
    HistoryRow row;
    row.start = formatStart({d.year, d.month, d.day, 7, 30, 0, 60});
    row.seconds = 1800;
    row.rounds = 6;
    row.workout = "Mixed Martial Arts and Exercises";
    for (std::size_t i = 0; i < kLoggedQuantities; ++i) row.amounts[i] = 10.0 + i;
    return row;
}

// A settings folder whose log holds ten years, up to the headless clock's today.
void writeTenYears(const std::string& dir) {
    std::string text = historyHeaderLine();
    const std::int64_t today = dayNumber(2027, 1, 2);
    for (std::int64_t day = today - kYearsOfDays + 1; day <= today; ++day)
        text += historyLine(dailyWorkout(day));
    platform::saveAtomically(platform::posixFileSystem(), dir, std::string(HistoryLog::kFileName),
                             text);
}

struct StartedApp {
    explicit StartedApp(const std::string& dir)
        : backend(dir), app(backend.runtime(), backend.services()) {
        app.start();
        while (backend.runtime().currentScreen() == screenIndex(ScreenId::rmInitial))
            backend.frame();
    }
    platform::headless::HeadlessBackend backend;
    App app;
};

void BM_HistoryAppendAgainstSettingsStore(benchmark::State& state) {
    TempDir dir;
    writeTenYears(dir.path());
    StartedApp started(dir.path());
    Context& ctx = started.app.context();
    ctx.history->rows();  // read once, as the app has by the end of a workout
    std::vector<double> appends, stores;
    std::int64_t day = dayNumber(2027, 1, 3);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ctx.history->append(dailyWorkout(day++));
        appends.push_back(millisSince(start));
        start = std::chrono::steady_clock::now();
        started.app.state().varTotalMinutes += 5.0 / 60;
        scrWriteIni(ctx);
        stores.push_back(millisSince(start));
    }
    state.counters["append_median_ms"] = percentile(appends, 0.5);
    state.counters["store_median_ms"] = percentile(stores, 0.5);
    if (!started.backend.logText.str().empty())
        state.SkipWithError(started.backend.logText.str().c_str());
}
BENCHMARK(BM_HistoryAppendAgainstSettingsStore)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

// Each turn a fresh app: the first frame of the History screen reads the log.
void BM_HistoryFirstFrame(benchmark::State& state) {
    TempDir dir;
    writeTenYears(dir.path());
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        StartedApp started(dir.path());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        started.backend.runtime().gotoScreen(screenIndex(ScreenId::rmHistory));
        started.backend.frame();
        frames.push_back(millisSince(start));
        if (started.backend.runtime().currentScreen() != screenIndex(ScreenId::rmHistory))
            state.SkipWithError("the History screen did not open");
    }
    state.counters["first_frame_median_ms"] = percentile(frames, 0.5);
    state.counters["first_frame_slowest_ms"] = maximum(frames);
}
BENCHMARK(BM_HistoryFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HistoryReadAgainstSettingsRead(benchmark::State& state) {
    TempDir dir;
    writeTenYears(dir.path());
    { StartedApp started(dir.path()); }  // the settings file as the first use writes it
    const std::string log = dir.path() + "/" + std::string(HistoryLog::kFileName);
    const std::string ini = dir.path() + "/vnt.ini";
    std::vector<double> logReads, iniReads;
    std::string bytes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        platform::posixFileSystem().readAll(log, bytes);
        benchmark::DoNotOptimize(readHistoryLog(bytes).rows.size());
        logReads.push_back(millisSince(start));
        start = std::chrono::steady_clock::now();
        platform::posixFileSystem().readAll(ini, bytes);
        benchmark::DoNotOptimize(platform::IniDocument::parse(bytes));
        iniReads.push_back(millisSince(start));
    }
    state.counters["log_read_median_ms"] = percentile(logReads, 0.5);
    state.counters["ini_read_median_ms"] = percentile(iniReads, 0.5);
}
BENCHMARK(BM_HistoryReadAgainstSettingsRead)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

std::vector<Figure> historyFigures(const Results& results) {
    std::vector<Figure> figures;
    if (const double* append =
            counter(results, "BM_HistoryAppendAgainstSettingsStore", "append_median_ms"))
        figures.push_back(
            {"training log: a workout added to ten years of lines (median)", *append,
             "a settings store as a round makes it (median)",
             *counter(results, "BM_HistoryAppendAgainstSettingsStore", "store_median_ms"), "ms",
             Goal::RatioAtMost, 1.0});
    if (const double* first = counter(results, "BM_HistoryFirstFrame", "first_frame_slowest_ms"))
        figures.push_back(
            {"History screen: first frame with ten years in the log, log read included (slowest)",
             *first, "a frame at 60 fps", 1000.0 / 60, "ms", Goal::RatioAtMost, 1.0});
    if (const double* read =
            counter(results, "BM_HistoryReadAgainstSettingsRead", "log_read_median_ms"))
        figures.push_back(
            {"training log: ten years read and parsed (median)", *read,
             "the settings file read and parsed (median)",
             *counter(results, "BM_HistoryReadAgainstSettingsRead", "ini_read_median_ms"), "ms",
             Goal::RatioAtMost, 10.0});
    return figures;
}
const RegisterFigures kHistoryFigures(historyFigures);

}  // namespace
}  // namespace vantora::bench

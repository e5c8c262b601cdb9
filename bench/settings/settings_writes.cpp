// Storing the settings file as the app does during a workout: scrWriteIni
// (the round timer's minute and round-end writes) and scrUpdateShoutStats
// (every called shout) on the full file the app makes at first use, on the
// real file system, against the floor of putting the same bytes on disk with
// one write, one fsync and one rename; and what looking at the file before
// each open (to see edits made from outside) adds to a store and to a read.
// Each store and read is timed on its own; the figures are the medians. VANTORA_BENCH_DIR chooses
// the file system (the default temp directory is on this machine's disk).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "base/app_state.hpp"
#include "base/screen_id.hpp"
#include "engine/settings_file.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "stats/shout_stats.hpp"
#include "storage/settings_ini.hpp"
#include "storage/workout_records.hpp"
#include "support/figures.hpp"
#include "support/floor_store.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"

namespace vantora::bench {
namespace {

constexpr int kStoresEach = 1000;

// The app on the headless backend past its start-up screen: the settings
// file holds everything the first use writes.
struct StartedApp {
    StartedApp() : backend(dir.path()), app(backend.runtime(), backend.services()) {
        app.start();
        while (backend.runtime().currentScreen() == screenIndex(ScreenId::rmInitial))
            backend.frame();
    }
    std::string fileBytes() {
        std::string bytes;
        platform::posixFileSystem().readAll(dir.path() + "/vnt.ini", bytes);
        return bytes;
    }
    TempDir dir;
    platform::headless::HeadlessBackend backend;
    App app;
};

double elapsedMicros(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since)
        .count();
}

// The stores take turns, each timed on its own, so that all of them meet the
// disk in the same moods: a disk's speed drifts over seconds, and stores
// measured one kind after the other would compare different moments.
// Besides the stores: the look at the file that each open and each store
// make (one stat), a read of a workout record from the unchanged file (as
// Start and the editor make it), and the read and parse of the whole file
// that the look spares such a read. They take their turns between the
// app's stores and the floors, so that each store still follows the same
// kind of work as before they were measured.
enum { WriteIni, ShoutStats, Look, ReadRecord, ReadParse, Floor, FloorSyncingDir, Kinds };

void BM_SettingsStores(benchmark::State& state) {
    StartedApp started;
    AppState& st = started.app.state();
    TempDir floorDir;  // on the same file system
    std::string bytes = started.fileBytes();
    const std::string path = started.dir.path() + "/vnt.ini";
    platform::FileStamp stamp;
    std::string read;
    std::vector<double> micros[Kinds];
    int turn = 0;
    for (auto _ : state) {
        const int kind = turn++ % Kinds;
        const auto start = std::chrono::steady_clock::now();
        switch (kind) {
            case WriteIni:
                st.varTotalMinutes += 5.0 / 60;  // a change, as each timer write stores
                scrWriteIni(started.app.context());
                break;
            case ShoutStats: scrUpdateShoutStats(started.app.context(), "sndOneTwo", 2); break;
            case Floor: floorStore(floorDir.path(), bytes, false); break;
            case FloorSyncingDir: floorStore(floorDir.path(), bytes, true); break;
            case Look: platform::posixFileSystem().stamp(path, stamp); break;
            case ReadRecord: scrReadWorkoutData(started.app.context(), st.varWorkoutId); break;
            case ReadParse:
                platform::posixFileSystem().readAll(path, read);
                benchmark::DoNotOptimize(platform::IniDocument::parse(read));
                break;
        }
        micros[kind].push_back(elapsedMicros(start));
    }
    const char* names[Kinds] = {"write_ini",  "shout_stats", "look",     "read_record",
                                "read_parse", "floor",       "floor_dir"};
    for (int kind = 0; kind < Kinds; ++kind) {
        state.counters[std::string(names[kind]) + "_median_us"] = percentile(micros[kind], 0.5);
        state.counters[std::string(names[kind]) + "_p99_us"] = percentile(micros[kind], 0.99);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    if (!started.backend.logText.str().empty())
        state.SkipWithError(started.backend.logText.str().c_str());
}

constexpr int kStores = Kinds * kStoresEach;  // every kind kStoresEach times
BENCHMARK(BM_SettingsStores)->Iterations(kStores)->Unit(benchmark::kMicrosecond);

std::vector<Figure> writeFigures(const Results& results) {
    std::vector<Figure> figures;
    const std::string run = "BM_SettingsStores";
    const double* floor = counter(results, run, "floor_median_us");
    const double* floorDir = counter(results, run, "floor_dir_median_us");
    const double* writeIni = counter(results, run, "write_ini_median_us");
    const double* shoutStats = counter(results, run, "shout_stats_median_us");
    if (!floor || !floorDir || !writeIni || !shoutStats) return figures;
    const std::string floorName = "same bytes: one write, fsync, rename";
    figures.push_back({"settings store, scrWriteIni on the full file (median)", *writeIni / 1000,
                       floorName, *floor / 1000, "ms", Goal::RatioAtMost, 1.5});
    figures.push_back({"settings store, scrUpdateShoutStats on the full file (median)",
                       *shoutStats / 1000, floorName, *floor / 1000, "ms", Goal::RatioAtMost, 1.5});
    // The same store against a floor that also makes the rename durable, as
    // the app's crash-safe save does: what is left is the app's own work.
    figures.push_back({"settings store, scrWriteIni (median), against a durable rename",
                       *writeIni / 1000, "same bytes: write, fsync, rename, fsync of the folder",
                       *floorDir / 1000, "ms", Goal::RatioAtMost, 1.5});
    // What seeing outside edits costs: a store looks at the file twice (at
    // the open, and the new file's stamp), a read once.
    const double* look = counter(results, run, "look_median_us");
    const double* readRecord = counter(results, run, "read_record_median_us");
    const double* readParse = counter(results, run, "read_parse_median_us");
    if (!look || !readRecord || !readParse) return figures;
    figures.push_back({"settings file looks of a store, 2 stats (median)", 2 * *look,
                       "scrWriteIni (median)", *writeIni, "us", Goal::RatioAtMost, 0.02});
    figures.push_back({"settings read, scrReadWorkoutData of an unchanged file (median)",
                       *readRecord, "reading and parsing the file again", *readParse, "us",
                       Goal::RatioAtMost, 0.25});
    return figures;
}
const RegisterFigures registered(writeFigures);

}  // namespace
}  // namespace vantora::bench

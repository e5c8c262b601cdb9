// What storing the settings file costs: a close after one changed value (the
// whole document serialized and saved crash-safe), against the floor of
// putting the same bytes on disk with one write, one fsync and a rename.
// Each store is timed on its own so that the median and the 99th percentile
// are reported (counters median_us, p99_us), not only the mean.
// VANTORA_BENCH_DIR chooses the file system (default: the temp directory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "support/floor_store.hpp"
#include "support/samples.hpp"
#include "support/temp_dir.hpp"
#include "util/log.hpp"

namespace {

using vantora::bench::floorStore;
using vantora::bench::maximum;
using vantora::bench::percentile;
using vantora::bench::TempDir;
using vantora::platform::IniDocument;
using vantora::platform::Log;
using vantora::platform::posixFileSystem;
using vantora::platform::SettingsFile;

constexpr int storesTimed = 2000;

void writeGeneralKeys(SettingsFile& ini) {
    ini.writeReal("firstuse", "initialized", 1);
    ini.writeString("rate", "ratestatus", "unrated");
    ini.writeReal("rate", "ratetrigger", 60);
    ini.writeReal("workoutid", "workoutid", 14);
    for (const char* part : {"MinuteTens", "MinuteOnes", "SecondTens", "SecondOnes"}) {
        ini.writeReal("roundlength", std::string("Round") + part, 5);
        ini.writeReal("restlength", std::string("Rest") + part, 1);
    }
    ini.writeReal("intensity", "Intensity", 1.5);
    ini.writeReal("roundquantity", "RoundQuantity", 3);
    for (const char* cue : {"StartOfRound", "EndOfRound", "EndOfRoundWarning", "EndOfRestWarning",
                            "RepeatingChime"}) {
        std::string section(cue);
        std::transform(section.begin(), section.end(), section.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ini.writeReal(section, std::string(cue) + "Toggle", 1);
        ini.writeString(section, std::string(cue) + "Sound", "sndBoxing" + std::string(cue));
    }
    for (const char* part : {"MinuteTens", "MinuteOnes", "SecondTens", "SecondOnes"}) {
        ini.writeReal("endofroundwarning", std::string("EndOfRound") + part, 1);
        ini.writeReal("endofrestwarning", std::string("EndOfRest") + part, 1);
        ini.writeReal("repeatingchime", std::string("RepeatingChime") + part, 3);
    }
    ini.writeReal("currentworkoutid", "WorkoutID", 1);
}

void writeWorkoutRecords(SettingsFile& ini) {
    for (int workout = 0; workout < 24; ++workout) {
        const std::string section = "workoutdata" + std::to_string(workout);
        ini.writeString(section, "workout_name", "Punching Combinations, Movement#and Punches");
        for (int shout = 0; shout < 67; ++shout) {
            ini.writeReal(section, "shout_reaction_time_" + std::to_string(shout),
                          (workout + shout) % 10);
        }
    }
}

void writeStatistics(SettingsFile& ini) {
    for (const char* period : {"Total", "Last"}) {
        for (const char* amount :
             {"Rounds", "Minutes", "Punches", "Kicks", "Elbows", "Knees", "JumpingJacksTime",
              "CrunchesTime", "PlankTime", "PushUpsTime", "JumpingSquatsTime", "SideBridgeTime",
              "LegRaisesTime", "LungesTime", "Shoots", "Sprawls"}) {
            ini.writeReal("stats", std::string(period) + amount, 1234.083333333333334);
        }
    }
}

void writeFullDocument(SettingsFile& ini) {
    writeGeneralKeys(ini);
    writeWorkoutRecords(ini);
    writeStatistics(ini);
}

// Runs `store` once per iteration, timing each run on its own.
template <typename Store>
void timeEachStore(benchmark::State& state, Store store) {
    std::vector<double> micros;
    micros.reserve(storesTimed);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = maximum(micros);
}

void BM_SettingsFileWriteAndClose(benchmark::State& state) {
    TempDir dir;
    std::ostringstream said;
    Log log(said);
    SettingsFile ini(dir.path(), posixFileSystem(), log);
    ini.open("vnt.ini");
    writeFullDocument(ini);
    ini.close();
    state.counters["keys"] = 0;
    for (const auto& section : ini.document().sections()) {
        state.counters["keys"] += static_cast<double>(section.entries.size());
    }
    state.counters["bytes"] = static_cast<double>(ini.document().serialize().size());
    double minutes = 0;
    timeEachStore(state, [&] {
        ini.open("vnt.ini");
        ini.writeReal("stats", "TotalMinutes", minutes += 1.0 / 60);
        if (!ini.close()) state.SkipWithError(said.str().c_str());
    });
}
BENCHMARK(BM_SettingsFileWriteAndClose)
    ->Iterations(storesTimed)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The floor: the same bytes, one write, one fsync, a rename, with and
// without the directory fsync.
void BM_FloorWriteFsyncRename(benchmark::State& state) {
    TempDir dir;
    std::ostringstream said;
    Log log(said);
    SettingsFile ini(dir.path(), posixFileSystem(), log);
    ini.open("vnt.ini");
    writeFullDocument(ini);
    std::string bytes = ini.document().serialize();
    const bool syncDirectory = state.range(0) != 0;
    timeEachStore(state, [&] { floorStore(dir.path(), bytes, syncDirectory); });
}
BENCHMARK(BM_FloorWriteFsyncRename)
    ->ArgName("fsync_dir")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(storesTimed)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The in-memory part of a store.
void BM_SerializeFullDocument(benchmark::State& state) {
    std::ostringstream said;
    Log log(said);
    SettingsFile ini("", posixFileSystem(), log);
    writeFullDocument(ini);
    for (auto _ : state) benchmark::DoNotOptimize(ini.document().serialize());
}
BENCHMARK(BM_SerializeFullDocument)->Unit(benchmark::kMicrosecond);

// Parsing a damaged file of n keys, each under a repeated section header,
// must take time in proportion to n, not n².
void BM_ParseDuplicates(benchmark::State& state) {
    std::string bytes;
    for (int64_t i = 0; i < state.range(0); ++i) bytes += "[s]\nk" + std::to_string(i) + "=1\n";
    for (auto _ : state) benchmark::DoNotOptimize(IniDocument::parse(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseDuplicates)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

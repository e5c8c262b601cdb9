// One scrWriteIni on a full first-use settings file, the atomic replace
// included, as the round timer and every called shout do it. Each
// repetition times one write, so the statistics are those of single writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "platform/headless/headless_backend.hpp"
#include "shell/app.hpp"
#include "storage/settings_ini.hpp"

namespace {

using vantora::platform::headless::HeadlessBackend;

// One app, started once on a fresh directory, for every repetition.
struct Fixture {
    Fixture() {
        dir = (std::filesystem::temp_directory_path() / "vantora-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        backend = std::make_unique<HeadlessBackend>(dir);
        app = std::make_unique<vantora::App>(backend->runtime(), backend->services());
        app->start();
        while (backend->runtime().currentScreen() == "rmInitial") backend->frame();
    }
    ~Fixture() {
        app.reset();
        backend.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<vantora::App> app;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_WriteIni(benchmark::State& state) {
    Fixture& f = fixture();
    vantora::AppState& st = f.app->state();
    for (auto _ : state) {
        st.varTotalMinutes += 5.0 / 60;  // every write stores a change, as the timer's do
        vantora::scrWriteIni(f.app->context());
    }
}

double percentile99(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(0.99 * static_cast<double>(s.size() - 1))];
}

}  // namespace

BENCHMARK(BM_WriteIni)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(500)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99);

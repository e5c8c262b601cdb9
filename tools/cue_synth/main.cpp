// cue_synth OUTPUT_DIR [NAME...]
//
// Renders the app's cue sounds, click and fallback sounds (all of them, or
// the NAMEs given) as OUTPUT_DIR/<name>.wav, 16-bit mono at 44.1 kHz, and
// prints each one's length, peak, loudness and level change. Exits non-zero
// when a sound breaks its limits, so a recipe change cannot slip through.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "mastering.hpp"
#include "wav_file.hpp"

namespace {

using namespace cuesynth;

// make_cue_sounds.sh takes back what lossy coding adds to a peak, so the
// shipped files stay at or under this too.
constexpr double kCeilingDb = -1.0;
// Every cue and fallback is aimed between these (dBFS RMS), so that no cue
// is much louder than another; a sparse sound that the limiter cannot lift
// to the lower one within kMaxDriveDb stays a little under it.
constexpr double kQuietestRmsDb = -15.0;
constexpr double kLoudestRmsDb = -12.0;
constexpr double kMaxDriveDb = 6.0;
constexpr double kAudible = 0.01;             // -40 dBFS: where "sounding" starts
constexpr double kMaxLeadingSilence = 0.005;  // a cue sounds on the frame it is due

MasteringTarget targetFor(Role role) {
    // The click is heard alone, right under a finger: peak-normalised only.
    if (role == Role::Click) return {kCeilingDb, false, 0.0, 0.0, 0.0};
    return {kCeilingDb, true, kQuietestRmsDb, kLoudestRmsDb, kMaxDriveDb};
}

double leadingSilence(const Signal& s) {
    const auto first =
        std::find_if(s.begin(), s.end(), [](double x) { return std::abs(x) > kAudible; });
    return secondsOf(static_cast<std::size_t>(first - s.begin()));
}

// Prints the sound's figures; false when it breaks a limit.
bool report(const Recipe& r, const MasteringResult& m) {
    const double seconds = secondsOf(m.signal.size());
    const double peakDb = gainToDb(peakOf(m.signal));
    const double lead = leadingSilence(m.signal);
    std::printf("%-30s %6.3f s  peak %6.2f dB  rms %6.2f dB  level %+5.2f dB  lead %4.1f ms\n",
                std::string(r.name).c_str(), seconds, peakDb, gainToDb(rmsOf(m.signal)), m.driveDb,
                1000.0 * lead);
    bool ok = true;
    auto fail = [&](const char* what) {
        std::fprintf(stderr, "%s: %s\n", std::string(r.name).c_str(), what);
        ok = false;
    };
    if (seconds > r.maxSeconds) fail("too long");
    if (peakDb > kCeilingDb + 1e-9) fail("peak above the ceiling");
    if (lead > kMaxLeadingSilence) fail("starts too late");
    if (std::abs(m.signal.back()) > 1e-6) fail("does not end at zero");
    return ok;
}

bool wanted(const Recipe& r, const std::vector<std::string_view>& names) {
    return names.empty() || std::find(names.begin(), names.end(), r.name) != names.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::vector<std::string_view> names(argv + 2, argv + argc);
    std::filesystem::create_directories(outDir);
    bool ok = true;
    for (const Recipe& r : recipes()) {
        if (!wanted(r, names)) continue;
        const MasteringResult m = master(r.render(), targetFor(r.role));
        ok = report(r, m) && ok;
        const std::filesystem::path file = outDir / (std::string(r.name) + ".wav");
        if (!writeWav16(file, m.signal)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

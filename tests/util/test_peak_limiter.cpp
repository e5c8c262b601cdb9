// The limiter of the mixed stream on made-up signals: nothing comes out
// above the ceiling, what stays under it comes out untouched and only a
// little late, the gain ramps instead of jumping, and it comes back to 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "util/peak_limiter.hpp"

namespace {

using vantora::platform::LimiterShape;
using vantora::platform::PeakLimiter;

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr double kMostLatencyMs = 3.0;
const double kReleaseMs = LimiterShape{}.releaseMs;

// A stream through the limiter one frame at a time, with the gain of each frame.
struct Limited {
    std::vector<float> out;
    std::vector<float> gain;
};

Limited limit(PeakLimiter& limiter, std::vector<float> samples) {
    Limited l;
    const auto channels = static_cast<std::size_t>(limiter.channels());
    for (std::size_t at = 0; at < samples.size(); at += channels) {
        limiter.process(samples.data() + at, 1);
        l.gain.push_back(limiter.gain());
    }
    l.out = std::move(samples);
    return l;
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// `seconds` of stereo frames, each channel from `wave` (of the time in s).
std::vector<float> stereo(double seconds, const std::function<double(double)>& left,
                          const std::function<double(double)>& right) {
    std::vector<float> samples;
    for (std::size_t f = 0; f < frames(seconds); ++f) {
        const double t = static_cast<double>(f) / kRate;
        samples.push_back(static_cast<float>(left(t)));
        samples.push_back(static_cast<float>(right(t)));
    }
    return samples;
}

std::vector<float> both(double seconds, const std::function<double(double)>& wave) {
    return stereo(seconds, wave, wave);
}

double sine(double hz, double t) { return std::sin(2 * std::numbers::pi * hz * t); }

// --- Signals over the ceiling -------------------------------------------

constexpr double kSilenceAfter = 2.0;  // s, twenty release times

struct Overload {
    std::string name;
    std::vector<float> samples;  // loud, then kSilenceAfter of silence
};

void PrintTo(const Overload& overload, std::ostream* out) { *out << overload.name; }

std::vector<float> thenSilence(std::vector<float> loud) {
    loud.resize(loud.size() + frames(kSilenceAfter) * kStereo, 0.0f);
    return loud;
}

// One frame at `level` in the middle of `seconds` of silence.
std::vector<float> impulse(double seconds, float level) {
    std::vector<float> samples(frames(seconds) * kStereo, 0.0f);
    const std::size_t middle = samples.size() / 2 / kStereo * kStereo;
    samples[middle] = samples[middle + 1] = level;
    return samples;
}

std::vector<Overload> overloads() {
    std::uint32_t noise = 12345;
    auto random = [&noise](double) {
        noise = noise * 1664525u + 1013904223u;
        return 3.0 * (static_cast<double>(noise >> 8) / (1 << 23) - 1.0);
    };
    return {
        // Silence, then a level twice full scale held for half a second.
        {"Step", thenSilence(both(0.5, [](double t) { return t < 0.1 ? 0.0 : 2.0; }))},
        // Two full-scale tones at once: peaks of nearly 2 where they meet.
        {"FullScaleSinePair",
         thenSilence(both(0.5, [](double t) { return sine(440, t) + sine(587, t); }))},
        // One sample of four times full scale in silence.
        {"Impulse", thenSilence(impulse(0.1, 4.0f))},
        {"LoudNoise", thenSilence(stereo(0.3, random, random))},
    };
}

class LimiterOverload : public ::testing::TestWithParam<Overload> {
protected:
    PeakLimiter limiter{kRate, kStereo};
    Limited limited = limit(limiter, GetParam().samples);
};

TEST_P(LimiterOverload, NothingComesOutAboveTheCeiling) {
    EXPECT_GT(peakOf(GetParam().samples), 1.0);
    EXPECT_LE(peakOf(limited.out), limiter.ceiling());
    EXPECT_LT(limiter.ceiling(), 1.0f);
}

// Under the ceiling by turning the whole frame down in time, never by
// cutting off the top of the wave: each sample out is the one that went in a
// look-ahead earlier times the frame's gain.
TEST_P(LimiterOverload, TheWaveIsTurnedDownNeverCutOff) {
    const std::vector<float>& in = GetParam().samples;
    const std::size_t late = limiter.latencyFrames();
    for (std::size_t f = late; f < limited.gain.size(); ++f)
        for (std::size_t c = 0; c < kStereo; ++c) {
            const std::size_t s = f * kStereo + c;
            ASSERT_NEAR(limited.out[s], in[s - late * kStereo] * limited.gain[f], 1e-6)
                << "frame " << f;
        }
}

// What is over the ceiling is taken away, not more: the loudest moment comes
// out at the ceiling.
TEST_P(LimiterOverload, TheLoudestMomentComesOutAtTheCeiling) {
    EXPECT_NEAR(peakOf(limited.out), limiter.ceiling(), 1e-4);
}

// The gain never jumps: it goes down over the look-ahead, a ramp of at least
// that many frames from 1 to the lowest gain, and back up more slowly still.
TEST_P(LimiterOverload, TheGainRampsInsteadOfJumping) {
    const double mostStep = 1.0 / static_cast<double>(limiter.latencyFrames());
    float before = 1.0f;
    for (std::size_t f = 0; f < limited.gain.size(); ++f) {
        ASSERT_LE(std::fabs(limited.gain[f] - before), mostStep) << "at frame " << f;
        before = limited.gain[f];
    }
}

// After the loud part the gain only rises, and it is back at exactly 1 when
// the silence is over: no pumping on the way, nothing left turned down.
TEST_P(LimiterOverload, TheGainReleasesSmoothlyBackToOne) {
    const std::size_t loudEnd =
        limited.gain.size() - frames(kSilenceAfter) + limiter.latencyFrames();
    const float lowest = *std::min_element(limited.gain.begin(), limited.gain.end());
    EXPECT_LT(lowest, 0.6f);
    for (std::size_t f = loudEnd + 1; f < limited.gain.size(); ++f)
        ASSERT_GE(limited.gain[f], limited.gain[f - 1]) << "the gain fell again at frame " << f;
    EXPECT_EQ(limited.gain.back(), 1.0f);
    // The release takes its time: a tenth of the release time after the loud
    // part most of the reduction is still there.
    const std::size_t soonAfter = loudEnd + frames(kReleaseMs / 10000);
    EXPECT_LT(limited.gain[soonAfter], 1.0f - 0.5f * (1.0f - lowest));
}

INSTANTIATE_TEST_SUITE_P(Signals, LimiterOverload, ::testing::ValuesIn(overloads()),
                         [](const ::testing::TestParamInfo<Overload>& info) {
                             return info.param.name;
                         });

// --- Signals under the ceiling --------------------------------------------

TEST(PeakLimiter, AStreamUnderTheCeilingComesOutUntouchedAndOnlyALittleLate) {
    PeakLimiter limiter{kRate, kStereo};
    const double just = 0.999 * limiter.ceiling();
    const std::vector<float> in = stereo(
        0.5, [just](double t) { return just * sine(440, t); },
        [just](double t) { return -just * sine(1000, t); });
    const Limited limited = limit(limiter, in);
    const std::size_t late = limiter.latencyFrames() * kStereo;
    EXPECT_LE(1000.0 * static_cast<double>(limiter.latencyFrames()) / kRate, kMostLatencyMs);
    for (std::size_t s = 0; s < late; ++s) ASSERT_EQ(limited.out[s], 0.0f) << s;
    for (std::size_t s = late; s < in.size(); ++s) ASSERT_EQ(limited.out[s], in[s - late]) << s;
    EXPECT_EQ(*std::min_element(limited.gain.begin(), limited.gain.end()), 1.0f);
}

TEST(PeakLimiter, SilenceStaysSilence) {
    PeakLimiter limiter{kRate, kStereo};
    const Limited limited = limit(limiter, std::vector<float>(frames(0.2) * kStereo, 0.0f));
    EXPECT_EQ(peakOf(limited.out), 0.0);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

// One gain for both channels: a loud left side turns the quiet right side
// down by as much, so the sound does not wander towards it.
TEST(PeakLimiter, BothChannelsShareOneGain) {
    PeakLimiter limiter{kRate, kStereo};
    const Limited limited =
        limit(limiter, stereo(
                           0.3, [](double) { return 2.0; }, [](double) { return 0.5; }));
    const std::size_t last = limited.out.size() - kStereo;
    EXPECT_NEAR(limited.out[last], limiter.ceiling(), 1e-6);
    EXPECT_NEAR(limited.out[last + 1], limiter.ceiling() / 4, 1e-6);
}

// The mixer hands over buffers of whatever size it has: where the stream is
// cut must not change a sample of what comes out.
TEST(PeakLimiter, TheStreamDoesNotDependOnHowItIsCutIntoBuffers) {
    const std::vector<float> in =
        both(0.4, [](double t) { return (t > 0.1 ? 1.8 : 0.3) * sine(300, t); });
    PeakLimiter whole{kRate, kStereo};
    std::vector<float> once = in;
    whole.process(once.data(), once.size() / kStereo);

    PeakLimiter cut{kRate, kStereo};
    std::vector<float> pieces = in;
    const std::size_t sizes[] = {1, 511, 512, 7, 1024, 88, 89, 3000};
    std::size_t at = 0;
    for (std::size_t i = 0; at < pieces.size() / kStereo; ++i) {
        const std::size_t n = std::min(sizes[i % std::size(sizes)], pieces.size() / kStereo - at);
        cut.process(pieces.data() + at * kStereo, n);
        at += n;
    }
    EXPECT_EQ(once, pieces);
}

TEST(PeakLimiter, AMonoStreamIsLimitedToo) {
    PeakLimiter limiter{kRate, 1};
    std::vector<float> in(frames(0.2));
    for (std::size_t f = 0; f < in.size(); ++f)
        in[f] = static_cast<float>(1.5 * sine(500, static_cast<double>(f) / kRate));
    const Limited limited = limit(limiter, in);
    EXPECT_LE(peakOf(limited.out), limiter.ceiling());
    EXPECT_NEAR(peakOf(limited.out), limiter.ceiling(), 1e-4);
}

}  // namespace

// The coach's voice as the app plays it: one clip for every sound the shout
// catalogue names (first sounds and follow-ups, the reaction-time chime
// aside), decoded through SDL_mixer like the app does. A clip that fails
// here would be silent, late on the frame it is due, clipped, louder or
// quieter than the rest, or still talking when the next call starts, all
// without any error from the app.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sdl/sdl_test_support.hpp"
#include "shouts/shout_catalogue.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
// The reaction-time shouts play a cue sound, not a voice.
constexpr std::string_view kChime = "sndSteelDrumRepeatingChime";
constexpr std::string_view kNoSound = "sndNone";
// A follow-up ("Stop", "Get up") must be as quick as the quickest call.
constexpr double kFollowUpSeconds = 0.75;
// At intensity 2.0 the next call can come after half the first duration.
constexpr double kFastestIntensity = 2.0;

constexpr double kLeadThresholdDb = -40.0;
constexpr double kLongestLeadSeconds = 0.010;
constexpr double kLowestPeakDb = -1.5;
constexpr double kHighestPeakDb = -0.5;
constexpr double kLoudnessToleranceDb = 1.5;

struct VoiceClip {
    std::string sound;
    double longestSeconds;  // the clip must be over by then
};

void PrintTo(const VoiceClip& clip, std::ostream* out) { *out << clip.sound; }

// Every voice sound of the catalogue once, with the tightest limit any of
// its rows sets.
std::vector<VoiceClip> voiceClips() {
    std::map<std::string, double> limits;
    auto need = [&](std::string_view sound, double seconds) {
        if (sound == kNoSound || sound == kChime) return;
        auto [at, added] = limits.emplace(std::string(sound), seconds);
        if (!added) at->second = std::min(at->second, seconds);
    };
    for (const vantora::ShoutDef& shout : vantora::shoutCatalogue()) {
        need(shout.sound1, shout.duration1 / kFastestIntensity);
        need(shout.sound2, kFollowUpSeconds);
    }
    std::vector<VoiceClip> clips;
    for (const auto& [sound, seconds] : limits) clips.push_back({sound, seconds});
    return clips;
}

double decibels(double amplitude) { return 20.0 * std::log10(amplitude); }

// What the clip sounds like, in the terms the voice is made to.
struct Measure {
    bool decoded = false;
    std::size_t frames = 0;
    long firstAudible = -1;  // first frame above kLeadThresholdDb
    double peakDb = -300;
    // The mean square of the loudest 200 ms, windows every 10 ms, padded
    // with silence past the end: a call is heard by its loudest stretch.
    double loudnessDb = -300;
};

Measure measure(const std::vector<float>& samples) {
    Measure m;
    m.decoded = true;
    m.frames = samples.size();
    const double lead = std::pow(10.0, kLeadThresholdDb / 20.0);
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double a = std::fabs(samples[i]);
        if (a > lead && m.firstAudible < 0) m.firstAudible = static_cast<long>(i);
        peak = std::max(peak, a);
    }
    if (peak > 0) m.peakDb = decibels(peak);

    constexpr std::size_t kHop = kRate / 100;
    constexpr std::size_t kWindow = 20 * kHop;
    double best = 0;
    for (std::size_t start = 0; start < samples.size(); start += kHop) {
        double sum = 0;
        const std::size_t end = std::min(samples.size(), start + kWindow);
        for (std::size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        best = std::max(best, sum / kWindow);
    }
    if (best > 0) m.loudnessDb = 10.0 * std::log10(best);
    return m;
}

fs::path clipFile(const std::string& sound) {
    return fs::path(VANTORA_ASSET_DIR) / "sounds" / (sound + ".ogg");
}

class VoiceClipTest : public ::testing::TestWithParam<VoiceClip> {
protected:
    // Decoded once for the whole suite, with the mixer open only meanwhile
    // so that no other test finds it taken.
    static void SetUpTestSuite() {
        vantora::sdltest::useDummyDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mono float at the clips' own rate: the samples come out as encoded,
        // without a resampler or a second channel in between.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_OGG);
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate == kRate && format == AUDIO_F32SYS && channels >= 1) {
            for (const VoiceClip& clip : voiceClips())
                measures()[clip.sound] = decode(clip.sound, channels);
        } else {
            ADD_FAILURE() << "mixer opened at " << rate << " Hz, format " << format << ", "
                          << channels << " channels";
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Measure decode(const std::string& sound, int channels) {
        Mix_Chunk* chunk = Mix_LoadWAV(clipFile(sound).string().c_str());
        if (chunk == nullptr) return {};
        // Every channel holds the same mono clip; the first one is it.
        const std::size_t frames = chunk->alen / (sizeof(float) * channels);
        std::vector<float> samples(frames);
        for (std::size_t i = 0; i < frames; ++i)
            std::memcpy(&samples[i], chunk->abuf + i * sizeof(float) * channels, sizeof(float));
        Mix_FreeChunk(chunk);
        return measure(samples);
    }

    static std::map<std::string, Measure>& measures() {
        static std::map<std::string, Measure> all;
        return all;
    }

    static const Measure& of(const std::string& sound) { return measures()[sound]; }
};

TEST_P(VoiceClipTest, IsThereAndDecodes) {
    EXPECT_TRUE(fs::is_regular_file(clipFile(GetParam().sound))) << clipFile(GetParam().sound);
    const Measure& m = of(GetParam().sound);
    ASSERT_TRUE(m.decoded) << "SDL_mixer cannot load " << clipFile(GetParam().sound);
    EXPECT_GT(m.frames, 0u);
}

TEST_P(VoiceClipTest, SoundsWithinTenMillisecondsOfItsStart) {
    const Measure& m = of(GetParam().sound);
    ASSERT_TRUE(m.decoded);
    ASSERT_GE(m.firstAudible, 0) << "never rises above " << kLeadThresholdDb << " dBFS";
    EXPECT_LE(m.firstAudible / double(kRate), kLongestLeadSeconds)
        << "first sample above " << kLeadThresholdDb << " dBFS at frame " << m.firstAudible;
}

TEST_P(VoiceClipTest, PeaksJustBelowFullScale) {
    const Measure& m = of(GetParam().sound);
    ASSERT_TRUE(m.decoded);
    EXPECT_GE(m.peakDb, kLowestPeakDb);
    EXPECT_LE(m.peakDb, kHighestPeakDb);
}

TEST_P(VoiceClipTest, IsOverBeforeTheNextCallCanCome) {
    const Measure& m = of(GetParam().sound);
    ASSERT_TRUE(m.decoded);
    EXPECT_LE(m.frames / double(kRate), GetParam().longestSeconds);
}

TEST_P(VoiceClipTest, IsAsLoudAsTheOthers) {
    const Measure& m = of(GetParam().sound);
    ASSERT_TRUE(m.decoded);
    std::vector<double> all;
    for (const VoiceClip& clip : voiceClips())
        if (of(clip.sound).decoded) all.push_back(of(clip.sound).loudnessDb);
    std::nth_element(all.begin(), all.begin() + all.size() / 2, all.end());
    const double median = all[all.size() / 2];
    EXPECT_NEAR(m.loudnessDb, median, kLoudnessToleranceDb) << "dBFS over the loudest 200 ms";
}

INSTANTIATE_TEST_SUITE_P(EveryShoutSound, VoiceClipTest, ::testing::ValuesIn(voiceClips()),
                         [](const ::testing::TestParamInfo<VoiceClip>& info) {
                             return info.param.sound;
                         });

// The list the clips are checked against comes from the catalogue; a change
// that emptied it, or lost the follow-ups, would check nothing.
TEST(VoiceClipList, HoldsEveryFirstSoundAndTheFollowUps) {
    std::vector<std::string> sounds;
    for (const VoiceClip& clip : voiceClips()) sounds.push_back(clip.sound);
    for (std::string_view expected :
         {"sndOne", "sndOneFourThreeSix", "sndThreeForward", "sndStop", "sndGetUp"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), expected), sounds.end()) << expected;
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), kChime), sounds.end());
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), kNoSound), sounds.end());
}

}  // namespace

// Sounds that overlap in the app's mixer, made of the real sounds of the
// sound table decoded in the app's format. The mixing is SDL_mixer's own:
// each buffer summed with SDL_MixAudioFormat at full volume, each sound
// starting at the beginning of a buffer, then the post-mix effect that
// SdlAudio puts on the mixer; and once through SdlAudio and SDL_mixer
// themselves on SDL's disk driver. The worst overlaps the app makes (a
// round's start bell with the loudest shout, a chime with it, two clicks,
// the loudest sounds all at once) never reach full scale, and a sound heard
// alone keeps its level and its onset.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sound_table.hpp"
#include "base/sounds.hpp"
#include "cues/cue_sounds.hpp"
#include "platform/sdl/mix_limiter.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "sdl/app_mixer.hpp"
#include "shouts/shout_catalogue.hpp"
#include "util/log.hpp"

namespace {

using vantora::platform::AudioOutput;
using vantora::platform::Log;
using vantora::platform::MixLimiter;
using vantora::platform::SdlAudio;
namespace sdltest = vantora::sdltest;

constexpr double kMostLevelChangeDb = 0.5;  // of a sound heard alone
constexpr double kMostOnsetDelayMs = 3.0;
constexpr float kOnsetLevel = 0.01f;          // −40 dBFS: the sound has started
constexpr std::size_t kMostBuffersApart = 8;  // overlaps tried, ~93 ms either way

int& mixerChannels() {
    static int channels = 0;
    return channels;
}

double toDb(double level) { return 20.0 * std::log10(level); }

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

std::size_t onsetFrame(const std::vector<float>& samples, int channels) {
    const auto first = std::find_if(samples.begin(), samples.end(),
                                    [](float s) { return std::fabs(s) > kOnsetLevel; });
    return static_cast<std::size_t>(first - samples.begin()) / static_cast<std::size_t>(channels);
}

using Decoded = std::map<std::string, std::vector<float>>;

// A sound and the buffer it starts in.
struct Voice {
    std::string sound;
    std::size_t startBuffer = 0;
};
using Arrangement = std::vector<Voice>;

struct Mixed {
    std::vector<float> summed;   // what the limiter was given
    std::vector<float> limited;  // what the device was given
    float ceiling = 0;
};

// SDL_mixer's work, buffer by buffer: silence, every sound that plays added
// at full volume, then the post-mix channel's effect.
Mixed mixLikeSdlMixer(const Decoded& sounds, const Arrangement& voices, int channels) {
    MixLimiter limiter(SdlAudio::kRate, channels);
    const std::size_t bufferSamples = SdlAudio::kBufferFrames * static_cast<std::size_t>(channels);
    std::size_t end = (limiter.limiter().latencyFrames() + 1) * channels;
    for (const Voice& v : voices)
        end = std::max(end, v.startBuffer * bufferSamples + sounds.at(v.sound).size() +
                                (limiter.limiter().latencyFrames() + 1) * channels);
    Mixed mixed;
    mixed.ceiling = limiter.limiter().ceiling();
    std::vector<float> buffer(bufferSamples);
    for (std::size_t b = 0; b * bufferSamples < end; ++b) {
        std::fill(buffer.begin(), buffer.end(), 0.0f);
        for (const Voice& v : voices) {
            const std::vector<float>& samples = sounds.at(v.sound);
            if (b < v.startBuffer || (b - v.startBuffer) * bufferSamples >= samples.size())
                continue;
            const std::size_t at = (b - v.startBuffer) * bufferSamples;
            const std::size_t n = std::min(bufferSamples, samples.size() - at);
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(buffer.data()),
                               reinterpret_cast<const Uint8*>(samples.data() + at),
                               SdlAudio::kFormat, static_cast<Uint32>(n * sizeof(float)),
                               MIX_MAX_VOLUME);
        }
        mixed.summed.insert(mixed.summed.end(), buffer.begin(), buffer.end());
        MixLimiter::effect(MIX_CHANNEL_POST, buffer.data(),
                           static_cast<int>(buffer.size() * sizeof(float)), &limiter);
        mixed.limited.insert(mixed.limited.end(), buffer.begin(), buffer.end());
    }
    return mixed;
}

// The sounds of the table, decoded once for the whole run, with the mixer
// open only meanwhile so that the test on the device finds it free. Empty
// when the mixer cannot be opened.
const Decoded& decodedSounds() {
    static const Decoded all = [] {
        Decoded sounds;
        int channels = 0;
        if (!sdltest::openAppMixer(channels)) return sounds;
        for (const std::string& name : vantora::soundTable())
            sounds[name] = sdltest::decodeSound(sdltest::soundFile(name));
        sdltest::closeAppMixer();
        mixerChannels() = channels;
        return sounds;
    }();
    return all;
}

// The loudest `count` sounds among `names`, by their peaks.
std::vector<std::string> loudest(std::vector<std::string> names, std::size_t count) {
    const Decoded& sounds = decodedSounds();
    std::sort(names.begin(), names.end(), [&sounds](const std::string& a, const std::string& b) {
        return peakOf(sounds.at(a)) > peakOf(sounds.at(b));
    });
    names.resize(std::min(count, names.size()));
    return names;
}

std::vector<std::string> allSounds() {
    const auto table = vantora::soundTable();
    return {table.begin(), table.end()};
}

std::string loudestShout() {
    std::vector<std::string> shouts;
    for (const vantora::ShoutDef& s : vantora::shoutCatalogue())
        for (std::string_view sound : {s.sound1, s.sound2})
            if (sound != vantora::kSilentSound) shouts.emplace_back(sound);
    return loudest(shouts, 1).front();
}

// The cue sounds whose name has `part`, and the fallback that does the same job.
std::vector<std::string> cues(std::string_view part, std::string_view fallback) {
    std::vector<std::string> names{std::string(fallback)};
    for (const vantora::CueSound& c : vantora::cueSoundCatalogue())
        if (c.name.find(part) != std::string_view::npos) names.emplace_back(c.name);
    return names;
}

// Each of `firsts` with `second` starting from `earliest` to `latest`
// buffers after it (before it where negative).
std::vector<Arrangement> pairs(const std::vector<std::string>& firsts, const std::string& second,
                               long earliest, long latest) {
    std::vector<Arrangement> all;
    for (const std::string& first : firsts)
        for (long apart = earliest; apart <= latest; ++apart) {
            const long lead = std::max(0L, -apart);
            all.push_back({{first, static_cast<std::size_t>(lead)},
                           {second, static_cast<std::size_t>(lead + apart)}});
        }
    return all;
}

Arrangement atOnce(const std::vector<std::string>& names) {
    Arrangement voices;
    for (const std::string& name : names) voices.push_back({name, 0});
    return voices;
}

struct Overlap {
    std::string name;
    // Made when the test runs, from the decoded sounds.
    std::function<std::vector<Arrangement>()> arrangements;
};

void PrintTo(const Overlap& overlap, std::ostream* out) { *out << overlap.name; }

// What a workout makes at worst. The first shout of a round sounds with the
// start cue or a frame (one or two buffers) after it; a chime can fall
// anywhere in a shout; a double tap clicks twice a frame or two apart.
std::vector<Overlap> overlaps() {
    constexpr auto apart = static_cast<long>(kMostBuffersApart);
    return {
        {"StartBellWithTheLoudestShout",
         [] { return pairs(cues("StartOfRound", "snd3ABeeps"), loudestShout(), 0, apart); }},
        {"ChimeWithTheLoudestShout",
         [] {
             return pairs(cues("RepeatingChime", "sndThreeSnare"), loudestShout(), -apart, apart);
         }},
        {"DoubleClick",
         [] {
             const std::string click(vantora::kClickSound);
             return pairs({click}, click, 0, 2);
         }},
        {"TheThreeLoudestSoundsAtOnce",
         [] { return std::vector<Arrangement>{atOnce(loudest(allSounds(), 3))}; }},
        {"TheFourLoudestSoundsAtOnce",
         [] { return std::vector<Arrangement>{atOnce(loudest(allSounds(), 4))}; }},
    };
}

std::string describe(const Arrangement& voices) {
    std::ostringstream text;
    for (const Voice& v : voices) text << v.sound << " from buffer " << v.startBuffer << "; ";
    return text.str();
}

class OverlappingSounds : public ::testing::TestWithParam<Overlap> {
protected:
    void SetUp() override { ASSERT_FALSE(decodedSounds().empty()) << "the mixer did not open"; }
};

// Without the limiter the sum goes past full scale; with it no sample gets
// there, and the loudest moment still comes out at the ceiling rather than
// the whole mix turned down.
TEST_P(OverlappingSounds, NeverReachFullScale) {
    double loudestSum = 0;
    for (const Arrangement& voices : GetParam().arrangements()) {
        const Mixed mixed = mixLikeSdlMixer(decodedSounds(), voices, mixerChannels());
        const double summed = peakOf(mixed.summed);
        const double limited = peakOf(mixed.limited);
        loudestSum = std::max(loudestSum, summed);
        EXPECT_LE(limited, mixed.ceiling) << describe(voices);
        EXPECT_LT(limited, 1.0) << describe(voices);
        if (summed > mixed.ceiling) {
            EXPECT_GT(toDb(limited), toDb(mixed.ceiling) - 0.1) << describe(voices);
        }
    }
    EXPECT_GT(loudestSum, 1.0) << "no arrangement of the case overloads the mix";
}

INSTANTIATE_TEST_SUITE_P(Worst, OverlappingSounds, ::testing::ValuesIn(overlaps()),
                         [](const ::testing::TestParamInfo<Overlap>& info) {
                             return info.param.name;
                         });

TEST(SoundHeardAlone, KeepsItsLevelAndItsOnset) {
    ASSERT_FALSE(decodedSounds().empty()) << "the mixer did not open";
    for (const std::string& name : allSounds()) {
        const std::vector<float>& sound = decodedSounds().at(name);
        const Mixed mixed = mixLikeSdlMixer(decodedSounds(), {{name, 0}}, mixerChannels());
        EXPECT_NEAR(toDb(peakOf(mixed.limited)), toDb(peakOf(sound)), kMostLevelChangeDb) << name;
        const double lateMs = 1000.0 *
                              static_cast<double>(onsetFrame(mixed.limited, mixerChannels()) -
                                                  onsetFrame(sound, mixerChannels())) /
                              SdlAudio::kRate;
        EXPECT_LE(lateMs, kMostOnsetDelayMs) << name;
    }
}

// --- Through SdlAudio and SDL_mixer on a device ---------------------------

// The four loudest sounds asked for at once from the app's audio service:
// SDL_mixer sums them in float and its post-mix channel limits the sum. The
// disk driver, writing nowhere and without waiting, mixes faster than real
// time.
TEST(OverlappingSoundsOnTheDevice, TheFourLoudestAtOnceNeverReachFullScale) {
    ASSERT_FALSE(decodedSounds().empty()) << "the mixer did not open";
    const std::vector<std::string> four = loudest(allSounds(), 4);
    std::size_t longest = 0;
    for (const std::string& name : four)
        longest = std::max(longest, decodedSounds().at(name).size());

    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    sdltest::ScopedEnv file("SDL_DISKAUDIOFILE", "/dev/null");
    sdltest::ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
    std::ostringstream logged;
    Log log(logged);
    SdlAudio audio(std::filesystem::path(VANTORA_ASSET_DIR) / "sounds", AudioOutput::Device, log);
    ASSERT_FALSE(audio.silent()) << logged.str();
    while (audio.loadNext()) {
    }
    int channels = 0, rate = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(format, SdlAudio::kFormat);

    // Room for the sounds, a few buffers mixed before they start, and more.
    sdltest::StreamCapture capture(longest * 2 + static_cast<std::size_t>(rate * channels / 2));
    for (const std::string& name : four) audio.play(name, vantora::platform::SoundBus::Cues);
    const Uint64 giveUp = SDL_GetTicks64() + 20000;
    while (!capture.full() && SDL_GetTicks64() < giveUp) SDL_Delay(1);
    ASSERT_TRUE(capture.full()) << "the mixer stopped";

    const float ceiling = audio.limiter()->limiter().ceiling();
    const double peak = peakOf(capture.samples());
    EXPECT_LE(peak, ceiling);
    EXPECT_LT(peak, 1.0);
    EXPECT_GT(toDb(peak), toDb(ceiling) - 1.0) << "the whole mix was turned down";
    EXPECT_EQ(logged.str(), "");
}

}  // namespace

// The app's volumes in SdlAudio's real mixer, on SDL's disk driver: a cue
// and then a call played through the audio service, and the stream the
// device was given, against the sounds as decoded. Each is turned by the
// master volume times its own bus's (50 is half the amplitude, 0 silence),
// the other bus's volume leaves it alone, and a volume turned while a sound
// plays has its new level from the next buffers on (the glide within a
// buffer is GainRamp's, tested on its own).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cues/cue_sounds.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "sdl/app_mixer.hpp"
#include "shouts/shout_catalogue.hpp"
#include "util/log.hpp"

namespace vantora {
namespace {

using platform::AudioOutput;
using platform::SdlAudio;
using platform::SoundBus;
using platform::Volumes;

constexpr double kTolerance = 0.002;  // of full scale

double peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
    return peak;
}

// The cue a round starts with, and the first call of the catalogue.
std::string aCue() { return std::string(cueSoundCatalogue()[1].name); }
std::string aCall() { return std::string(shoutCatalogue().front().sound1); }

struct Peaks {
    double cue = 0, call = 0;  // of the part of the stream each played in
};

// SdlAudio on the disk driver with the cue and the call decoded.
class Mixer {
public:
    Mixer()
        : driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", "/dev/null"),
          delay_("SDL_DISKAUDIODELAY", "1"),  // about ten times real time
          log_(logged_),
          audio_(std::filesystem::path(VANTORA_ASSET_DIR) / "sounds", AudioOutput::Device, log_) {
        // A sound's first play decodes it: both are played once now,
        // silently, and stopped, so that no decoding delays a play later.
        audio_.setVolumes({0, 0, 0});
        audio_.play(aCue(), SoundBus::Cues);
        audio_.play(aCall(), SoundBus::Voice);
        Mix_HaltChannel(-1);
        audio_.setVolumes({});
    }

    SdlAudio& audio() { return audio_; }
    std::string logged() const { return logged_.str(); }

    // At `volumes`, plays the cue and, once it is over, the call; the
    // capture holds the whole of both (with room for a slow machine's delays
    // between them) and the peak of each part.
    Peaks play(const Volumes& volumes, std::size_t cueSamples, std::size_t callSamples) {
        audio_.setVolumes(volumes);
        sdltest::StreamCapture capture(cueSamples + callSamples + kSlack);
        audio_.play(aCue(), SoundBus::Cues);
        // The cue starts with the first buffer mixed after the request, so
        // by this many samples it has ended.
        waitFor(capture, capture.filled() + cueSamples + kBufferSamples);
        const std::size_t mark = capture.filled();
        audio_.play(aCall(), SoundBus::Voice);
        const std::size_t end = capture.filled() + callSamples + kBufferSamples;
        waitFor(capture, end);
        return {peakOf(capture.samples(), 0, mark), peakOf(capture.samples(), mark, end)};
    }

private:
    static constexpr std::size_t kBufferSamples = SdlAudio::kBufferFrames * 2;
    static constexpr std::size_t kSlack = SdlAudio::kRate * 2 * 10;  // 10 s of stereo
    static void waitFor(const sdltest::StreamCapture& capture, std::size_t samples) {
        const Uint64 giveUp = SDL_GetTicks64() + 20000;
        while (capture.filled() < samples && SDL_GetTicks64() < giveUp) SDL_Delay(1);
        ASSERT_GE(capture.filled(), samples) << "the mixer stopped";
    }

    sdltest::ScopedEnv driver_, file_, delay_;
    std::ostringstream logged_;
    platform::Log log_;
    SdlAudio audio_;
};

// The two sounds as the mixer decodes them, and their peaks.
struct Reference {
    std::size_t cueSamples = 0, callSamples = 0;
    double cuePeak = 0, callPeak = 0;
};

const Reference& reference() {
    static const Reference ref = [] {
        Reference r;
        int channels = 0;
        if (!sdltest::openAppMixer(channels)) return r;
        const std::vector<float> cue = sdltest::decodeSound(sdltest::soundFile(aCue()));
        const std::vector<float> call = sdltest::decodeSound(sdltest::soundFile(aCall()));
        sdltest::closeAppMixer();
        r = {cue.size(), call.size(), peakOf(cue, 0, cue.size()), peakOf(call, 0, call.size())};
        return r;
    }();
    return ref;
}

struct GainCase {
    const char* name;
    Volumes volumes;
    double cue, call;  // the amplitude each comes out at, of its own
};

void PrintTo(const GainCase& c, std::ostream* out) { *out << c.name; }

const GainCase kGains[] = {
    {"AllFull", {1, 1, 1}, 1, 1},
    {"MasterHalf", {0.5, 1, 1}, 0.5, 0.5},
    {"VoiceHalf", {1, 0.5, 1}, 1, 0.5},
    {"CuesHalf", {1, 1, 0.5}, 0.5, 1},
    {"AllHalf", {0.5, 0.5, 0.5}, 0.25, 0.25},
    {"MasterSilent", {0, 1, 1}, 0, 0},
    {"VoiceSilentTheCallOnly", {1, 0, 1}, 1, 0},
    {"CuesSilentTheCueOnly", {1, 1, 0}, 0, 1},
};

class VolumeGains : public ::testing::TestWithParam<GainCase> {};

TEST_P(VolumeGains, TurnEachSoundByTheMasterAndItsBus) {
    const Reference& ref = reference();
    ASSERT_GT(ref.cueSamples, 0u) << "the sounds did not decode";
    Mixer mixer;
    ASSERT_FALSE(mixer.audio().silent()) << mixer.logged();
    const Peaks peaks = mixer.play(GetParam().volumes, ref.cueSamples, ref.callSamples);
    EXPECT_NEAR(peaks.cue, GetParam().cue * ref.cuePeak, kTolerance);
    EXPECT_NEAR(peaks.call, GetParam().call * ref.callPeak, kTolerance);
    EXPECT_EQ(mixer.logged(), "");
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeGains, ::testing::ValuesIn(kGains),
                         [](const auto& info) { return std::string(info.param.name); });

// The call's volume turned down while it plays: from the next buffer on
// the stream is at half the level (GainRamp's glide within that buffer is
// tested on its own).
TEST(VolumeChange, WhileASoundPlaysTakesEffectOnTheNextBuffer) {
    const Reference& ref = reference();
    ASSERT_GT(ref.callSamples, 0u) << "the sounds did not decode";
    Mixer mixer;
    ASSERT_FALSE(mixer.audio().silent()) << mixer.logged();
    sdltest::StreamCapture capture(ref.callSamples + SdlAudio::kRate);
    mixer.audio().play(aCall(), SoundBus::Voice);
    while (capture.filled() < SdlAudio::kBufferFrames * 4) SDL_Delay(1);
    mixer.audio().setVolumes({1, 0, 1});
    const std::size_t turned = capture.filled();
    while (!capture.full()) SDL_Delay(1);
    // Two buffers: the one being mixed as the volume changed, and the glide.
    const std::size_t settled = turned + 2 * SdlAudio::kBufferFrames * 2;
    EXPECT_GT(peakOf(capture.samples(), 0, turned), 0) << "the call had begun";
    EXPECT_EQ(peakOf(capture.samples(), settled, capture.samples().size()), 0);
}

}  // namespace
}  // namespace vantora

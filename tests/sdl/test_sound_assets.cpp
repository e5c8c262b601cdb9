// The sound files the app ships, decoded the way the app decodes them
// (SDL_mixer in the app's own format, app_mixer.hpp): every name of the
// sound table has its file and is clearly audible, "sndNone" has none, and
// the sounds our synthesizer makes (the cues, the click, the fallbacks) keep
// to their lengths, start on the frame they are due, do not clip, end
// without a click and are matched in loudness; each is kept compact between
// plays with nothing lost.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sound_table.hpp"
#include "base/sounds.hpp"
#include "cues/cue_sounds.hpp"
#include "platform/sdl/compact_sound.hpp"
#include "sdl/app_mixer.hpp"
#include "shouts/shout_catalogue.hpp"

namespace {

using vantora::sdltest::soundFile;

constexpr int kRate = vantora::platform::SdlAudio::kRate;

double toDb(double fullScaleFraction) {
    return fullScaleFraction > 0 ? 20.0 * std::log10(fullScaleFraction) : -200.0;
}

// A decoded sound: per frame, the louder of the channels' absolute values
// (for peaks and onsets) and the channels' mean (for DC and loudness), in
// fractions of full scale.
struct Decoded {
    std::vector<double> magnitude;
    std::vector<double> mean;

    double seconds() const { return static_cast<double>(mean.size()) / kRate; }
    double peak() const {
        return magnitude.empty() ? 0.0 : *std::max_element(magnitude.begin(), magnitude.end());
    }
};

// The mixer, opened in the app's own format for the tests of this file
// only: the other tests of the binary open their own, or none at all.
class Mixer : public ::testing::Test {
public:
    static void SetUpTestSuite() { ASSERT_TRUE(vantora::sdltest::openAppMixer(channels_)); }
    static void TearDownTestSuite() { vantora::sdltest::closeAppMixer(); }
    static int channels() { return channels_; }

private:
    static inline int channels_ = 0;
};

// Empty `magnitude` when the file does not load.
Decoded decode(const std::filesystem::path& file) {
    Decoded d;
    const std::vector<float> pcm = vantora::sdltest::decodeSound(file);
    const int channels = Mixer::channels();
    const std::size_t frames = pcm.size() / channels;
    for (std::size_t f = 0; f < frames; ++f) {
        double loudest = 0, sum = 0;
        for (int c = 0; c < channels; ++c) {
            const double s = pcm[f * channels + c];
            loudest = std::max(loudest, std::abs(s));
            sum += s;
        }
        d.magnitude.push_back(loudest);
        d.mean.push_back(sum / channels);
    }
    return d;
}

double leadingSilenceSeconds(const Decoded& d, double threshold) {
    const auto first = std::find_if(d.magnitude.begin(), d.magnitude.end(),
                                    [threshold](double m) { return m > threshold; });
    return static_cast<double>(first - d.magnitude.begin()) / kRate;
}

double rmsDb(const Decoded& d) {
    double sum = 0;
    for (double s : d.mean) sum += s * s;
    return toDb(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, d.mean.size()))));
}

double dcOffset(const Decoded& d) {
    double sum = 0;
    for (double s : d.mean) sum += s;
    return std::abs(sum) / static_cast<double>(std::max<std::size_t>(1, d.mean.size()));
}

bool isCue(const std::string& name) {
    for (const vantora::CueSound& c : vantora::cueSoundCatalogue())
        if (c.name == name) return true;
    return false;
}

// A shout's own sound that is not also a cue is a recorded voice clip; every
// other sound of the table is made by tools/cue_synth.
bool isVoiceClip(const std::string& name) {
    if (isCue(name)) return false;
    for (const vantora::ShoutDef& s : vantora::shoutCatalogue())
        if (s.sound1 == name || s.sound2 == name) return true;
    return false;
}

std::vector<std::string> allSounds() {
    const auto table = vantora::soundTable();
    return {table.begin(), table.end()};
}

std::vector<std::string> synthesizedSounds() {
    std::vector<std::string> names;
    for (const std::string& name : vantora::soundTable())
        if (!isVoiceClip(name)) names.push_back(name);
    return names;
}

std::string paramName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// The longest each synthesized sound may be. The click answers a tap; the
// organ chime is also the reaction-time drill's beep, which can come every
// second and a half.
struct LengthLimit {
    const char* name;
    double seconds;
};
constexpr double kCueLimit = 2.5;
constexpr LengthLimit kShorterLimits[] = {
    {"sndButton", 0.06},
    {"sndSteelDrumRepeatingChime", 0.6},
};

double lengthLimit(const std::string& name) {
    for (const LengthLimit& l : kShorterLimits)
        if (name == l.name) return l.seconds;
    return kCueLimit;
}

constexpr double kAudibleDb = -6.0;       // a real sound peaks above this
constexpr double kCeilingDb = -1.0;       // and never above this
constexpr double kDecoderSlackDb = 0.1;   // rounding of a decoder other than the encoder's
constexpr double kOnsetThreshold = 0.01;  // -40 dBFS: the sound has started
constexpr double kMaxLeadingSilence = 0.005;
constexpr double kEndSeconds = 0.002;  // the last frames must be near silence
constexpr double kEndDb = -40.0;
constexpr double kMaxDc = 0.001;           // -60 dBFS
constexpr double kLoudnessSpreadDb = 6.0;  // every cue within +-3 dB of a common level

// --- Every sound of the table ---------------------------------------------

class SoundAssetTest : public Mixer, public ::testing::WithParamInterface<std::string> {};

TEST_P(SoundAssetTest, FileExistsDecodesAndIsAudible) {
    const std::filesystem::path file = soundFile(GetParam());
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file << " is missing";
    const Decoded d = decode(file);
    ASSERT_FALSE(d.magnitude.empty()) << file << " does not decode: " << Mix_GetError();
    EXPECT_GT(toDb(d.peak()), kAudibleDb) << file << " is (nearly) silent";
}

// Between plays the app keeps a sound in 16 bits of one channel, a quarter
// of the mixer's float stereo: every file is mono, and nothing of what the
// mixer decoded is lost by it.
TEST_P(SoundAssetTest, IsKeptInSixteenBitsOfOneChannelAndPlaysAsDecoded) {
    const std::vector<float> pcm = vantora::sdltest::decodeSound(soundFile(GetParam()));
    ASSERT_FALSE(pcm.empty()) << Mix_GetError();
    const auto compact = vantora::platform::compactSound(pcm, channels());
    ASSERT_TRUE(compact.has_value());
    EXPECT_EQ(compact->channels, 1);
    EXPECT_EQ(vantora::platform::expanded(*compact), pcm);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundAssetTest, ::testing::ValuesIn(allSounds()), paramName);

TEST_F(Mixer, TheSilentSoundHasNoFile) {
    const std::string silent(vantora::kSilentSound);
    EXPECT_EQ(std::ranges::count(allSounds(), silent), 0);
    for (const char* extension : {".ogg", ".wav"})
        EXPECT_FALSE(std::filesystem::exists(soundFile(silent, extension))) << extension;
}

// --- The synthesized sounds -----------------------------------------------

class SynthesizedSoundAssetTest : public Mixer, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        decoded_ = decode(soundFile(GetParam()));
        ASSERT_FALSE(decoded_.magnitude.empty()) << GetParam() << " does not decode";
    }
    Decoded decoded_;
};

TEST_P(SynthesizedSoundAssetTest, KeepsToItsLength) {
    EXPECT_LE(decoded_.seconds(), lengthLimit(GetParam()));
}

TEST_P(SynthesizedSoundAssetTest, SoundsOnTheFrameItIsDue) {
    EXPECT_LE(leadingSilenceSeconds(decoded_, kOnsetThreshold), kMaxLeadingSilence);
}

TEST_P(SynthesizedSoundAssetTest, StaysUnderTheCeiling) {
    EXPECT_LE(toDb(decoded_.peak()), kCeilingDb + kDecoderSlackDb);
}

TEST_P(SynthesizedSoundAssetTest, EndsWithoutAClick) {
    const auto tail = static_cast<std::ptrdiff_t>(kEndSeconds * kRate);
    ASSERT_GT(static_cast<std::ptrdiff_t>(decoded_.magnitude.size()), tail);
    const double last =
        *std::max_element(decoded_.magnitude.end() - tail, decoded_.magnitude.end());
    EXPECT_LT(toDb(last), kEndDb);
}

TEST_P(SynthesizedSoundAssetTest, HasNoDcOffset) { EXPECT_LT(dcOffset(decoded_), kMaxDc); }

INSTANTIATE_TEST_SUITE_P(Synthesized, SynthesizedSoundAssetTest,
                         ::testing::ValuesIn(synthesizedSounds()), paramName);

using SynthesizedSoundAsset = Mixer;

TEST_F(SynthesizedSoundAsset, TheShorterLimitsNameRealSounds) {
    const std::vector<std::string> names = synthesizedSounds();
    for (const LengthLimit& l : kShorterLimits)
        EXPECT_NE(std::ranges::find(names, std::string(l.name)), names.end()) << l.name;
}

TEST_F(SynthesizedSoundAsset, CuesAreMatchedInLoudness) {
    double quietest = 0, loudest = -200;
    std::string quietestName, loudestName;
    for (const vantora::CueSound& c : vantora::cueSoundCatalogue()) {
        if (c.name == vantora::kClickSound) continue;
        const double level = rmsDb(decode(soundFile(std::string(c.name))));
        if (level < quietest) {
            quietest = level;
            quietestName = c.name;
        }
        if (level > loudest) {
            loudest = level;
            loudestName = c.name;
        }
    }
    EXPECT_LE(loudest - quietest, kLoudnessSpreadDb)
        << loudestName << " at " << loudest << " dB RMS, " << quietestName << " at " << quietest;
}

TEST_F(SynthesizedSoundAsset, NoTwoNamesShareOneSound) {
    const std::vector<std::string> names = synthesizedSounds();
    std::vector<Decoded> sounds;
    for (const std::string& name : names) sounds.push_back(decode(soundFile(name)));
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b)
            EXPECT_FALSE(sounds[a].mean == sounds[b].mean) << names[a] << " and " << names[b];
}

}  // namespace

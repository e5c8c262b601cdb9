// Sounds kept small between plays: a sound is compacted only when nothing
// of it is lost, and played it is sample for sample what the mixer decoded;
// the copies made for playing are held while their channels play them.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/sdl/compact_sound.hpp"
#include "platform/sdl/played_chunks.hpp"
#include "sdl/app_mixer.hpp"

namespace {

using vantora::platform::compactSound;
using vantora::platform::CompactSound;
using vantora::platform::expanded;
using vantora::platform::PlayedChunks;

// The largest value a signed 16-bit sample can hold, in steps of 1/32768. The range is lopsided:
// -1.0f is step -32768 and fits, while 1.0f would be step 32768, one too many.
constexpr float kLargest16Bit = 32767.0f / 32768.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct CompactCase {
    std::string name;
    // Frame after frame, one value for each channel in turn: in two channels, eight values are
    // four frames.
    std::vector<float> interleaved;
    int channels;
    int keptChannels;  // 0: not compacted
};

std::vector<CompactCase> compactCases() {
    return {
        {"TheSameInBothChannels",
         {0, 0, 0.5f, 0.5f, -1.0f, -1.0f, kLargest16Bit, kLargest16Bit},
         2,
         1},
        {"TwoChannelsThatDiffer", {0.5f, -0.5f, 0.25f, 0.25f}, 2, 2},
        {"OneChannel", {0.25f, -0.75f, 1.0f / 32768}, 1, 1},
        {"ResampledOffTheSixteenBitSteps", {0.5f, 0.5f, 0.1f, 0.1f}, 2, 0},
        {"FullScaleIsNoSixteenBitValue", {1.0f, 1.0f}, 2, 0},
        {"NotANumber", {kNaN, kNaN}, 2, 0},
        {"APartOfAFrame", {0.5f, 0.5f, 0.5f}, 2, 0},
    };
}

class CompactSoundTest : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactSoundTest, IsCompactedOnlyWhereNothingIsLostAndExpandsToWhatItWas) {
    const CompactCase& c = GetParam();
    const std::optional<CompactSound> sound = compactSound(c.interleaved, c.channels);
    if (c.keptChannels == 0) {
        // These cases must end here: NaN is unequal even to itself, so the comparison of samples
        // below could not hold for it.
        EXPECT_FALSE(sound.has_value());
        return;
    }
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, c.keptChannels);
    // Whole frames first, then the channels kept: 8 values in 2 channels are 4 frames, kept as 1
    // channel they are 4 samples; two channels that differ keep all 4 of theirs.
    EXPECT_EQ(sound->samples.size(), c.interleaved.size() / c.channels * c.keptChannels);
    // Compared exactly, without a tolerance, since a float holds each step of 1/32768 without
    // rounding.
    EXPECT_EQ(expanded(*sound), c.interleaved);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompactSoundTest, ::testing::ValuesIn(compactCases()),
                         [](const ::testing::TestParamInfo<CompactCase>& info) {
                             return info.param.name;
                         });

// --- The copies played, on the mixer opened as the app opens it ------------

class PlayedChunksTest : public ::testing::Test {
protected:
    // The mixer is opened once for the suite, and this must come before any quietSound(), whose
    // length is multiplied by channels_, 0 until then.
    static void SetUpTestSuite() { ASSERT_TRUE(vantora::sdltest::openAppMixer(channels_)); }
    static void TearDownTestSuite() { vantora::sdltest::closeAppMixer(); }

    // A quiet sound of `seconds` in the mixer's format, compacted.
    static CompactSound quietSound(double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * vantora::platform::SdlAudio::kRate);
        // 0.25f is exactly step 8192 of 32768, so compactSound() has a value to give; the result
        // is dereferenced unchecked.
        return *compactSound(std::vector<float>(frames * channels_, 0.25f), channels_);
    }

    static inline int channels_ = 0;
    PlayedChunks played_{vantora::platform::SdlAudio::kChannels};
};

TEST_F(PlayedChunksTest, ACopyIsHeldWhileItsChannelPlaysItAndFreedOnceItHasFinished) {
    // Two seconds are long enough for the channel to be still playing when releaseFinished() looks
    // at it just below.
    Mix_Chunk* chunk = played_.expand(quietSound(2));
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    ASSERT_GE(channel, 0) << Mix_GetError();
    played_.started(channel, chunk);
    played_.releaseFinished();
    EXPECT_EQ(played_.held(), 1);

    Mix_HaltChannel(channel);  // as if it had played to its end
    played_.releaseFinished();
    EXPECT_EQ(played_.held(), 0);
}

TEST_F(PlayedChunksTest, AChannelHoldsOnlyTheCopyItPlaysNow) {
    for (int i = 0; i < 3; ++i) {
        Mix_Chunk* chunk = played_.expand(quietSound(2));
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // Playing on channel 0 again cuts off the copy before it, so the second and third calls of
        // started() must let go of the one they replace.
        played_.started(Mix_PlayChannel(0, chunk, 0), chunk);
    }
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(played_.held(), 1);
    // The mixer stays open for the whole suite, so a channel left playing would run on into the
    // next test.
    Mix_HaltChannel(-1);
}

TEST_F(PlayedChunksTest, ACopyThatDidNotStartIsNotHeld) {
    Mix_Chunk* chunk = played_.expand(quietSound(2));
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // -1 is what Mix_PlayChannel() returns when no channel could play; the copy must go at once,
    // with no releaseFinished() to collect it.
    played_.started(-1, chunk);
    EXPECT_EQ(played_.held(), 0);
}

}  // namespace

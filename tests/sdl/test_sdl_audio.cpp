// Sound on SDL_mixer with the dummy audio driver: sounds load by file stem
// and are kept compact, a busy mixer still starts every request, unknown
// names are said once, and a missing device means a silent run rather than
// a crash.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_audio.hpp"
#include "sdl/sdl_test_support.hpp"
#include "util/log.hpp"

namespace {

using vantora::platform::AudioOutput;
using vantora::platform::Log;
using vantora::platform::SdlAudio;
namespace sdltest = vantora::sdltest;

// Writes silent WAV files into a temporary folder, opens SdlAudio on it and checks its counters,
// SDL_mixer's count of playing channels and the log text. putLittleEndian() and wavFile() build
// the files, and AudioTest::SetUp() stores them before a test body runs. The body calls open()
// itself, because the files and the SDL_AUDIODRIVER variable must be as the test wants them when
// SdlAudio is constructed. Messages gather in logged_ for the whole test, and occurrences() counts
// them there.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first, as WAV needs whatever the host's byte order: 44100 is 0xAC44, so in four
    // bytes it becomes 44 AC 00 00.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A quiet 16-bit stereo WAV file of `seconds`.
std::string wavFile(double seconds) {
    const std::uint32_t rate = 44100, channels = 2, bytesPerFrame = 4;
    // Whole frames are cut off before multiplying, so the data never ends inside a frame: 0.1 s
    // gives 4410 frames and 17640 bytes.
    const auto dataSize = static_cast<std::uint32_t>(seconds * rate) * bytesPerFrame;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make the 36.
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, channels, 2);
    putLittleEndian(bytes, rate, 4);
    putLittleEndian(bytes, rate * bytesPerFrame, 4);
    putLittleEndian(bytes, bytesPerFrame, 2);
    putLittleEndian(bytes, 16, 2);
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    // Zero samples make both channels identical, which the test of the kept size relies on.
    bytes.append(dataSize, '\0');
    return bytes;
}

// The search resumes one character after each match, so overlapping matches count too.
std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useDummyDrivers();
        sdltest::writeFile(sounds_.path() / "sndButton.wav", wavFile(0.1));
        // The upper-case extension must be accepted as well, and three seconds keep the bell
        // playing while a test counts busy channels.
        sdltest::writeFile(sounds_.path() / "sndBell.WAV", wavFile(3));
        sdltest::writeFile(sounds_.path() / "notes.txt", "not a sound");
    }
    // The reference is good until the fixture ends or open() is called again, since audio_ owns
    // the object.
    SdlAudio& open(AudioOutput output = AudioOutput::Device) {
        audio_ = std::make_unique<SdlAudio>(sounds_.path(), output, log_);
        return *audio_;
    }

    // Members are destroyed in reverse order, so audio_ goes before the log it was given, and log_
    // before its stream.
    sdltest::TempDir sounds_;
    std::ostringstream logged_;
    Log log_{logged_};
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(AudioTest, EverySoundFileIsLoadedUnderItsStem) {
    SdlAudio& audio = open();
    ASSERT_FALSE(audio.silent()) << logged_.str();
    EXPECT_EQ(audio.soundCount(), 2u);
    audio.play("sndButton", vantora::platform::SoundBus::Cues);
    audio.play("sndBell", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 2u);
    // Channel -1 asks SDL_mixer about all channels; the count is taken at once, before the 0.1 s
    // button sound can run out.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(logged_.str(), "");
}

// Decoding waits for the frame loop's spare time, one sound a call; a sound
// asked for before its turn is decoded there and then, and not again.
TEST_F(AudioTest, SoundsDecodeAheadOneAtATimeOrWhenFirstAskedFor) {
    sdltest::writeFile(sounds_.path() / "sndBroken.wav", "RIFF but nothing a decoder takes");
    SdlAudio& audio = open();
    ASSERT_FALSE(audio.silent()) << logged_.str();
    EXPECT_EQ(audio.loadedCount(), 0u);
    // The broken file still counts here, because its content has not been decoded yet.
    EXPECT_EQ(audio.soundCount(), 3u);

    audio.play("sndButton", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 1u);
    EXPECT_EQ(audio.loadedCount(), 1u);

    // The failed decode also returns true, so calls reaches 2; the limit of 3 ends the test if
    // loadNext() would go on for ever.
    int calls = 0;
    while (audio.loadNext()) ASSERT_LE(++calls, 3);
    EXPECT_EQ(calls, 2) << "sndBell, and sndBroken that fails; sndButton is not decoded again";
    EXPECT_EQ(audio.loadedCount(), 2u);
    EXPECT_EQ(audio.soundCount(), 2u) << "a file that cannot be decoded is no sound";
    EXPECT_EQ(occurrences(logged_.str(), "sndBroken.wav"), 1u) << logged_.str();

    audio.play("sndBell", vantora::platform::SoundBus::Cues);
    audio.play("sndBroken", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 2u);
    EXPECT_EQ(occurrences(logged_.str(), "no sound named sndBroken"), 1u) << logged_.str();
}

// The mixer decodes a file to float stereo, 8 bytes a frame; kept between
// plays, a sound that is the same in both channels takes 2.
TEST_F(AudioTest, DecodedSoundsAreKeptInSixteenBitsOfOneChannel) {
    SdlAudio& audio = open();
    ASSERT_FALSE(audio.silent()) << logged_.str();
    while (audio.loadNext()) {
    }
    // That is 136710 frames, so 273420 bytes kept, against 1093680 as float stereo.
    const std::size_t frames = 4410 + 3 * 44100;  // sndButton and sndBell
    EXPECT_EQ(audio.keptBytes(), frames * sizeof(std::int16_t));
}

TEST_F(AudioTest, WhenEveryChannelIsBusyTheOldestSoundGivesWay) {
    SdlAudio& audio = open();
    ASSERT_FALSE(audio.silent()) << logged_.str();
    // Eight requests more than there are channels, each for a three-second sound, so none ends by
    // itself during the loop.
    const int requests = SdlAudio::kChannels + 8;
    for (int i = 0; i < requests; ++i) audio.play("sndBell", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), static_cast<std::uint64_t>(requests));
    EXPECT_EQ(Mix_Playing(-1), SdlAudio::kChannels);
}

TEST_F(AudioTest, AnUnknownNameIsSaidOnceAndTheNoSoundNameNever) {
    SdlAudio& audio = open();
    for (int i = 0; i < 3; ++i) {
        audio.play("sndMissing", vantora::platform::SoundBus::Cues);
        audio.play("sndNone", vantora::platform::SoundBus::Cues);
    }
    audio.play("sndOther", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 0u);
    const std::string said = logged_.str();
    EXPECT_EQ(occurrences(said, "sndMissing"), 1u) << said;
    EXPECT_EQ(occurrences(said, "sndOther"), 1u) << said;
    EXPECT_EQ(occurrences(said, "sndNone"), 0u) << said;
}

TEST_F(AudioTest, MutedOpensNoDeviceAndPlaysNothing) {
    SdlAudio& audio = open(AudioOutput::Muted);
    EXPECT_TRUE(audio.silent());
    audio.play("sndButton", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 0u);
    EXPECT_EQ(occurrences(logged_.str(), "running silent"), 1u);
}

TEST_F(AudioTest, WithoutADeviceTheRunIsSilentAndSaysSoOnce) {
    const char* before = SDL_getenv("SDL_AUDIODRIVER");
    // Copied into a string because the setenv() below may invalidate the pointer that SDL_getenv()
    // returned.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio& audio = open();
    // Put back before the first check, so that a failure here cannot leave the bad driver name to
    // later tests.
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

    EXPECT_TRUE(audio.silent());
    audio.play("sndButton", vantora::platform::SoundBus::Cues);
    audio.play("sndMissing", vantora::platform::SoundBus::Cues);
    EXPECT_EQ(audio.startedCount(), 0u);
    const std::string said = logged_.str();
    // Counted after both play() calls, so a message repeated for each request would fail here.
    EXPECT_EQ(occurrences(said, "No sound device: the calls and cues are silent. (SDL: "), 1u)
        << said;
}

}  // namespace

// The test backend: no window, no device. A virtual clock that the test
// advances, input that the test scripts, and a record of every sound, text,
// picture, link, question, switch and announcement the app asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dialog_overlay.hpp"
#include "engine/frame_clock.hpp"
#include "engine/runtime.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "platform/services.hpp"
#include "platform/virtual_screen.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace vantora::platform::headless {

// Any start will do; a fixed one makes runs repeatable.
class VirtualClock : public FrameClock {
public:
    VirtualClock() : FrameClock(1'000'000) {}
};

struct PlayedSound {
    std::string name;
    std::uint64_t frame;
    double atMillis;
    SoundBus bus = SoundBus::Cues;
    // The gain it started at: the master volume times its bus's.
    double gain = 1;
};

class RecordingAudio : public Audio {
public:
    RecordingAudio(Clock& clock, const Runtime*& runtime) : clock_(clock), runtime_(runtime) {}
    void play(std::string_view soundName, SoundBus bus) override;
    void setVolumes(const Volumes& v) override { volumes = v; }
    std::vector<PlayedSound> played;
    // The volumes as the app set them last.
    Volumes volumes;

private:
    Clock& clock_;
    const Runtime*& runtime_;
};

struct DrawnText {
    Font font;
    std::string text;
    double x, y, wrapWidth;
    double scale = 1;  // of the font's size
};

struct DrawnPicture {
    std::string picture;
    int frame;
    double x, y;
};

struct DrawnRect {
    Rect rect;
    Color color;
    bool filled;
};

// Records what one frame drew. Text metrics are simple and exact: every
// character is half the font's size wide, a line is 1.2 × its size high
// (a scaled text's size is the font's size times the scale).
class RecordingRenderer : public Renderer, public Display {
public:
    void beginFrame(const View& view) override;
    void drawPicture(std::string_view picture, int frame, double x, double y) override;
    void drawText(Font font, std::string_view text, double x, double y, double wrapWidth) override;
    Size measureText(Font font, std::string_view text, double wrapWidth) override;
    void drawScaledText(Font font, double scale, std::string_view text, double x,
                        double y) override;
    Size measureScaledText(Font font, double scale, std::string_view text) override;
    double lineHeight(Font font) override { return fontSizeUnits(font) * 1.2; }
    void fillRect(const Rect& rect, Color color) override;
    void outlineRect(const Rect& rect, Color color) override;
    Size pictureSize(std::string_view picture) override;
    // Draws the dialog overlay over the frame, where one is given.
    void endFrame() override;
    Size sizePixels() override { return display; }

    // What the last frame drew, and the view it drew through.
    View view;
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
    std::vector<DrawnRect> rects;
    // Picture sizes a test gives, in virtual units; others are 0 × 0.
    std::map<std::string, Size, std::less<>> pictureSizes;
    Size display{kVirtualWidth, kVirtualHeight};
    DialogOverlay* overlay = nullptr;
};

// Opens every URL (records it in `opened`) except those of the schemes a
// test names as having no handler, which it refuses (records in `refused`).
// Its store is a desktop's software centre unless a test names another.
class RecordingUrls : public UrlOpener {
public:
    UrlOpenResult open(std::string_view url) override;
    AppStore appStore() override { return store; }
    AppStore store = AppStore::SoftwareCentre;
    std::set<std::string, std::less<>> schemesWithoutHandler;  // "market", lower case
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

class RecordingDialogs : public Dialogs {
public:
    int ask(std::string_view question) override;
    void message(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::pair<int, std::string>> questions;
    std::vector<std::string> messages;
};

class RecordingDevice : public Device {
public:
    void powerSavingOff() override { ++powerSavingOffCalls; }
    void doubleTapOn() override { ++doubleTapOnCalls; }
    void advertisingOn(int adType, double x, double y) override;
    bool hasBackGesture() override { return backGesture; }
    LocalTime localTime() override { return now; }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    int powerSavingOffCalls = 0;
    std::vector<int> vibrations;  // each buzz asked for, its length
    // What the user's clock shows; a test moves it.
    LocalTime now{2027, 1, 2, 6, 30, 0, 60};
    // Whether the device has a back gesture of its own; none unless a test
    // gives it one.
    bool backGesture = false;
    int doubleTapOnCalls = 0;
    struct Ad {
        int type;
        double x, y;
    };
    std::vector<Ad> ads;
};

// Keeps every state the app published, in order.
class RecordingMediaControls : public MediaControls {
public:
    void publish(const NowPlaying& now) override { published.push_back(now); }
    std::vector<NowPlaying> published;
};

// Keeps every file the app handed over; a share and a pick go as a test
// sets them (none by default: no share sheet, no picker).
class RecordingUserFiles : public UserFiles {
public:
    SaveResult save(const std::vector<UserFile>& files) override {
        for (const UserFile& f : files) saved.push_back(f);
        return {true, "the test's folder"};
    }
    bool canShare() override { return sharing; }
    void share(const std::vector<UserFile>& files, std::function<void(bool)> done) override {
        shared.insert(shared.end(), files.begin(), files.end());
        if (done) done(true);
    }
    bool pick(const std::string& /*name*/, std::function<void(UserFile)> picked) override {
        if (!toPick) return false;
        picked(*toPick);
        return true;
    }
    std::string pickFolder() override { return "the test's folder"; }
    std::vector<UserFile> saved, shared;
    bool sharing = false;
    std::optional<UserFile> toPick;  // what the picker gives, when it is there
};

// Where the app's questions and messages go: recorded only (the test
// answers with an Answer input), or shown in the dialog overlay that the
// desktop and the browser draw, which then holds the screen as theirs does.
enum class Questions { Recorded, Shown };

// All of it together, with the real settings-file code on a directory the
// test chooses and the real random source.
class HeadlessBackend {
public:
    explicit HeadlessBackend(std::string settingsDirectory, FileSystem& fs = posixFileSystem(),
                             Questions questions = Questions::Recorded);

    // The test's input, through the border a backend's own events cross:
    // with the questions shown, a pointer or wheel event reaches the overlay
    // first, and only what it leaves goes on to the runtime.
    void send(const InputEvent& event);

    Services& services() { return services_; }
    Runtime& runtime() { return runtime_; }

    // One frame after `millis` of virtual time.
    void frame(double millis = 1000.0 / Runtime::kFramesPerSecond);

    VirtualClock clock;
    RecordingAudio audio;
    RecordingRenderer renderer;
    RecordingUrls urls;
    RecordingDialogs dialogs;
    DialogOverlay overlay{renderer};
    RecordingDevice device;
    RecordingMediaControls media;
    RecordingUserFiles files;
    std::ostringstream logText;
    Log log;
    RandomSource random;
    SettingsFile ini;
    // What the app said to a screen reader, in order (Runtime::announce).
    std::vector<std::string> announced;

private:
    const Runtime* runtimePtr_ = nullptr;
    Runtime runtime_;
    Services services_;
};

}  // namespace vantora::platform::headless

// The whole contract a backend implements, one interface per service.
// The app includes this header (and the other src/platform/*.hpp) and never a
// backend's; the SDL backend serves the real app, the headless backend the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fonts.hpp"
#include "platform/local_time.hpp"
#include "platform/media_controls.hpp"
#include "platform/user_files.hpp"
#include "platform/virtual_screen.hpp"

namespace vantora::platform {

class SettingsFile;
class RandomSource;
class Log;

// A millisecond clock that never goes backwards. Fractions of a millisecond
// are allowed; the round timer only ever subtracts two readings.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMillis() = 0;
};

// The two groups of the app's sounds, each under a volume of its own: the
// calls (the voice) and the timer's cues with the click.
enum class SoundBus { Voice, Cues };

// The gains the sounds play at, as amplitudes: 1 as the sound was made, 0.5
// half of it (−6 dB), 0 silence. A sound of a bus plays at the master gain
// times its bus's gain.
struct Volumes {
    double master = 1;
    double voice = 1;
    double cues = 1;
    bool operator==(const Volumes&) const = default;
};

inline double busGain(const Volumes& volumes, SoundBus bus) {
    return volumes.master * (bus == SoundBus::Voice ? volumes.voice : volumes.cues);
}

// Sound by name: each request starts the named sound once, on top of whatever
// plays; nothing ever stops a sound. A name that names no sound plays nothing.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(std::string_view soundName, SoundBus bus) = 0;
    // The gains from the next buffer on, for the sounds already playing too;
    // a backend glides to them within that buffer rather than jump. Until
    // the first call every gain is 1.
    virtual void setVolumes(const Volumes& volumes) = 0;
};

struct Size {
    double w = 0;
    double h = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool operator==(const Rect&) const = default;
};

// Whether (x, y) lies in the rectangle: its left and top edges belong to it,
// its right and bottom edges do not.
inline bool contains(const Rect& rect, double x, double y) {
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// What part of the virtual screen is shown (in virtual units) and which part
// of the display it fills (in display pixels).
struct View {
    Rect area{0, 0, kVirtualWidth, kVirtualHeight};
    Rect port{0, 0, kVirtualWidth, kVirtualHeight};
    bool operator==(const View&) const = default;
};

// A display pixel position in virtual units of the view; a view that fills
// no pixels leaves it as it is.
inline double toVirtualX(const View& v, double px) {
    return v.port.w > 0 ? v.area.x + (px - v.port.x) * v.area.w / v.port.w : px;
}

inline double toVirtualY(const View& v, double py) {
    return v.port.h > 0 ? v.area.y + (py - v.port.y) * v.area.h / v.port.h : py;
}

// A position in virtual units of the view in display pixels, the other way
// round; a view that shows no area leaves it as it is.
inline double toWindowX(const View& v, double x) {
    return v.area.w > 0 ? v.port.x + (x - v.area.x) * v.port.w / v.area.w : x;
}

inline double toWindowY(const View& v, double y) {
    return v.area.h > 0 ? v.port.y + (y - v.area.y) * v.port.h / v.area.h : y;
}

inline Rect toWindow(const View& v, const Rect& r) {
    const double x = toWindowX(v, r.x), y = toWindowY(v, r.y);
    return {x, y, toWindowX(v, r.x + r.w) - x, toWindowY(v, r.y + r.h) - y};
}

// Drawing in virtual units through the current view. "#" in a text is a line
// break; a wrap width above 0 also breaks lines between words to fit it.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const View& view) = 0;
    virtual void drawPicture(std::string_view picture, int frame, double x, double y) = 0;
    virtual void drawText(Font font, std::string_view text, double x, double y,
                          double wrapWidth = 0) = 0;
    virtual Size measureText(Font font, std::string_view text, double wrapWidth = 0) = 0;
    // A text at `scale` times its font's size, without wrapping: a text made
    // smaller to fit a box that its font's own size would overflow.
    virtual void drawScaledText(Font font, double scale, std::string_view text, double x,
                                double y) = 0;
    virtual Size measureScaledText(Font font, double scale, std::string_view text) = 0;
    // The distance from one line's top to the next for a wrapped text.
    virtual double lineHeight(Font font) = 0;
    virtual void fillRect(const Rect& rect, Color color) = 0;
    virtual void outlineRect(const Rect& rect, Color color) = 0;
    // The size of a picture in virtual units; 0 × 0 when there is none.
    virtual Size pictureSize(std::string_view picture) = 0;
    virtual void endFrame() = 0;
};

// The display the app fills, in pixels.
class Display {
public:
    virtual ~Display() = default;
    virtual Size sizePixels() = 0;
};

// What became of a URL handed to the system.
enum class UrlOpenResult {
    Opened,     // handed to the program the system has for it
    NoHandler,  // nothing on the system takes URLs of its scheme; nothing was started
    Failed,     // it could not be handed on; the opener has said why on the Log
};

// Where the system lists apps for its user to install and rate them.
enum class AppStore {
    None,            // a browser: web links only
    SoftwareCentre,  // a desktop's software centre, reached by appstream: links
    PhoneStore,      // a phone's store app, reached by market: links
};

// The system's browser or store. The URL goes to the system as one argument;
// no shell ever sees it. Each call opens the URL once.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual UrlOpenResult open(std::string_view url) = 0;
    virtual AppStore appStore() = 0;
};

// An asynchronous yes/no question: ask() returns at once with the question's
// identifier; the answer arrives in a later frame as an input (Runtime).
// A message box with one button does not wait either.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int ask(std::string_view question) = 0;
    virtual void message(std::string_view text) = 0;
};

// Device switches: keeping the display awake, double-tap detection (Android
// only) and the advertising service (a desktop has no ad network: there it
// does nothing); and whether the system gives the user a back gesture or key
// that reaches the app as its back key (Android does; an installed app on an
// iPhone, a desktop window without a keyboard do not).
class Device {
public:
    virtual ~Device() = default;
    virtual void powerSavingOff() = 0;
    virtual void doubleTapOn() = 0;
    virtual void advertisingOn(int adType, double x, double y) = 0;
    virtual bool hasBackGesture() = 0;
    // Now, as the user's clock shows it (the training log's dates).
    virtual LocalTime localTime() = 0;
    // A short buzz of the phone, where it has a vibration motor the system
    // lets the app use; nothing elsewhere.
    virtual void vibrate(int milliseconds) = 0;
};

// Every service, by reference. Built by a backend, handed to the app.
struct Services {
    Clock& clock;
    Audio& audio;
    Renderer& renderer;
    Display& display;
    UrlOpener& urls;
    Dialogs& dialogs;
    Device& device;
    SettingsFile& ini;
    RandomSource& random;
    Log& log;
    // The system's media controls (media_controls.hpp).
    MediaControls& media;
    // Files the user takes away or brings (user_files.hpp).
    UserFiles& files;
};

}  // namespace vantora::platform

// The system's media controls: a desktop's media player entry (its panel,
// a headset's button, the media keys) and a browser's media session (a
// phone's lock screen and notification). What they ask for reaches the app
// as input (InputEvent::Kind::Media); what the app plays it tells them here.
#pragma once

#include <cstdint>
#include <string>

namespace vantora::platform {

// What an outside control asks for.
enum class MediaCommand { Play, Pause, PlayPause, Stop };

enum class PlaybackStatus { Stopped, Playing, Paused };

// What the media controls show: the workout as a piece being played.
struct NowPlaying {
    PlaybackStatus status = PlaybackStatus::Stopped;
    std::string title;              // the workout's name, on one line
    std::string artist;             // "Round 2 of 3"
    std::int64_t lengthMicros = 0;  // the whole workout, rests between rounds included
    bool operator==(const NowPlaying&) const = default;
};

// A backend without outside controls (or whose system has none running,
// a desktop without a session bus) takes what it is told and shows nothing.
class MediaControls {
public:
    virtual ~MediaControls() = default;
    // Told once at the start and again whenever anything shown changes.
    virtual void publish(const NowPlaying& now) = 0;
};

}  // namespace vantora::platform

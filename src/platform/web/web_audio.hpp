// Sound in the browser: one AudioContext (resumed at the first touch or key,
// which browsers require), every sound through the gain of its bus (a Web
// Audio GainNode for the voice, one for the cues), both into the master
// gain and that into a limiter (a DynamicsCompressorNode set as one), so
// that many at once never clip. Where the browser lets a page choose how its
// sound meets other audio (the Audio Session API), it plays over the user's
// music ("ambient"), pausing nothing. The page fetches the .ogg files while
// the app runs; they are decoded here one by one by loadNext(), which the
// frame loop calls in a frame's spare time.
//
// A sound is started so that it is heard at the time of the frame that asked
// for it (the app's clock): at once for a frame that has passed, on the
// audio clock for one that the page ran ahead of time (while it is hidden).
// A sound asked for before its turn is decoded at once when its bytes are
// here; else it is fetched and played on arrival when that is within
// kWaitForBytesMillis, and skipped (said once) when it is later. A sound of
// a frame more than kLateMillis in the past (frames run after the page stood
// still) is skipped: a call that late is no call for that moment.
//
// Ahead of time (ahead_run.hpp) a sound is scheduled on the audio clock for
// its frame's moment and remembered by that moment, its place among the
// frame's sounds and its name; when the real frame asks for it later, it is
// on its way already and is not played again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class WebAudio : public Audio {
public:
    static constexpr double kWaitForBytesMillis = 50;
    static constexpr double kLateMillis = 500;

    WebAudio(Log& log, Clock& clock);

    void play(std::string_view soundName, SoundBus bus) override;
    void setVolumes(const Volumes& volumes) override;
    // Decodes the next sound whose bytes are here. False when there was none.
    bool loadNext();
    // The page has the bytes of the sound with this index, or has given up.
    void arrived(int index);
    // The frames from now on run ahead of time, or not.
    void setAhead(bool ahead) { ahead_ = ahead; }

private:
    struct Sound {
        std::string name;
        bool settled = false;           // decoded, or its bytes never to come
        double waitingSince = -1;       // when a play was asked for before its bytes came
        double frameAt = 0;             // the time of the frame that asked
        SoundBus bus = SoundBus::Cues;  // what it plays through once here
    };
    void decode(int index);
    // Whether the sound can play now, decoding it when its bytes are here.
    bool ready(int index);

    Log& log_;
    Clock& clock_;
    std::vector<Sound> sounds_;  // by the page's index
    std::map<std::string, int, std::less<>> byName_;
    bool ahead_ = false;
    double lastFrameAt_ = -1;  // the frame that asked for the last sound
    int ordinal_ = 0;          // that sound's place among the frame's sounds
};

}  // namespace vantora::platform

// The browser's media controls: the page's media session
// (web_media_library.js), which a phone's lock screen and notification and a
// headset's button reach. Frames run ahead of time tell it nothing: the
// real frames tell it when they come.
#pragma once

#include "platform/media_controls.hpp"

namespace vantora::platform {

class WebAheadRun;

class WebMediaControls : public MediaControls {
public:
    explicit WebMediaControls(const WebAheadRun& ahead) : ahead_(ahead) {}
    // Takes the session's Play, Pause and Stop (vnt_media_command).
    static void listen();
    void publish(const NowPlaying& now) override;

private:
    const WebAheadRun& ahead_;
};

}  // namespace vantora::platform

/*
 * Passes what is playing on to the page's script, except during frames run ahead.
 */
#include "platform/web/web_media.hpp"

#include "platform/web/web_ahead_run.hpp"

extern "C" {
// web_media_library.js
void vnt_media_listen();
void vnt_media_publish(int status, const char* title, const char* artist, double lengthSeconds);
}

namespace vantora::platform {

void WebMediaControls::listen() { vnt_media_listen(); }

void WebMediaControls::publish(const NowPlaying& now) {
    if (ahead_.ahead()) return;
    // The status crosses as its plain number, so the script must number the states alike;
    // 90,000,000 microseconds become 90.0 seconds.
    vnt_media_publish(static_cast<int>(now.status), now.title.c_str(), now.artist.c_str(),
                      static_cast<double>(now.lengthMicros) / 1e6);
}

}  // namespace vantora::platform

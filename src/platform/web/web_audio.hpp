// Sound in the browser: one AudioContext (resumed at the first touch or key,
// which browsers require), every sound through a limiter (a Web Audio
// DynamicsCompressorNode set as one), so that many at once never clip. The
// page fetched the .ogg files before the app started; they are decoded here
// one by one by loadNext(), which the frame loop calls in a frame's spare
// time, and a sound asked for before its turn is decoded at once.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/services.hpp"

namespace vantora::platform {

class Log;

class WebAudio : public Audio {
public:
    explicit WebAudio(Log& log);

    void play(std::string_view soundName) override;
    // Decodes the next sound not decoded yet. False when there was none.
    bool loadNext();

    std::size_t soundCount() const { return sounds_.size(); }
    std::size_t loadedCount() const { return loaded_; }

private:
    struct Sound {
        int index = 0;  // the page's
        bool decoded = false;
    };
    using Table = std::map<std::string, Sound, std::less<>>;
    void decode(Table::value_type& sound);

    Log& log_;
    Table sounds_;
    Table::iterator nextToLoad_;
    std::size_t loaded_ = 0;
};

}  // namespace vantora::platform

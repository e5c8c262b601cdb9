// Running ahead of time in the page (ahead_run.hpp): the app is kept by a
// copy of the program's memory (all of it but the stack, which belongs to
// the calls under way), sounds are scheduled and remembered by the page
// (web_ahead_library.js), and the files and the log are held or muted.
#pragma once

#include "engine/ahead_run.hpp"

namespace vantora::platform {

class AheadFiles;
class Log;
class WebAudio;
class WebDevice;

class WebAheadRun : public AheadRun {
public:
    WebAheadRun(WebAudio& audio, AheadFiles& files, WebDevice& device, Log& log);

    // False where the program's memory is not laid out as the copy takes it
    // (its data, then the stack, then the heap): then nothing is run ahead.
    bool usable() const;

    void keep(Slot slot) override;
    void restore(Slot slot) override;
    void setAhead(bool ahead) override;
    bool scheduleHolds() override;
    void takeBackAfter(double millis) override;
    void forgetThrough(double millis) override;
    // Frames run now are ahead of time (and say nothing to the page).
    bool ahead() const { return ahead_; }

private:
    WebAudio& audio_;
    AheadFiles& files_;
    WebDevice& device_;
    Log& log_;
    bool ahead_ = false;
};

}  // namespace vantora::platform

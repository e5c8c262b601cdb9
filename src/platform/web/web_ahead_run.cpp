/*
 * Passes each step of running ahead on to the page, which keeps the memory copies by slot and the
 * schedule of sounds by time, and switches the audio, the files, the device and the log together,
 * so that they agree on whether a frame is real.
 */
#include "platform/web/web_ahead_run.hpp"

#include <emscripten/stack.h>
#include <unistd.h>

#include "engine/ahead_files.hpp"
#include "platform/web/web_audio.hpp"
#include "platform/web/web_calls.hpp"
#include "platform/web/web_device.hpp"
#include "util/log.hpp"

namespace vantora::platform {
namespace {

// The stack grows down from its base to its end.
const void* stackLow() { return reinterpret_cast<const void*>(emscripten_stack_get_end()); }
const void* stackHigh() { return reinterpret_cast<const void*>(emscripten_stack_get_base()); }
const void* heapTop() { return sbrk(0); }

}  // namespace

WebAheadRun::WebAheadRun(WebAudio& audio, AheadFiles& files, WebDevice& device, Log& log)
    : audio_(audio), files_(files), device_(device), log_(log) {}

// A stack from 1000 to 5000 passes with the heap's end at 9000 and fails with it at 4000.
bool WebAheadRun::usable() const { return stackLow() < stackHigh() && stackHigh() <= heapTop(); }

void WebAheadRun::keep(Slot slot) {
    // The bounds are read anew at each call, since the heap's end moves as memory is allocated.
    vnt_checkpoint_keep(static_cast<int>(slot), stackLow(), stackHigh(), heapTop());
}

void WebAheadRun::restore(Slot slot) { vnt_checkpoint_restore(static_cast<int>(slot)); }

void WebAheadRun::setAhead(bool ahead) {
    ahead_ = ahead;
    audio_.setAhead(ahead);
    files_.setAhead(ahead);
    device_.setAhead(ahead);
    log_.setMuted(ahead);
}

bool WebAheadRun::scheduleHolds() { return vnt_ahead_holds() != 0; }

void WebAheadRun::takeBackAfter(double millis) { vnt_ahead_take_back(millis); }

void WebAheadRun::forgetThrough(double millis) { vnt_ahead_forget(millis); }

}  // namespace vantora::platform

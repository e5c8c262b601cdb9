// Random input against the whole app on the headless backend: touches down,
// moves and lifts anywhere, the wheel, the back key, answers, keys and clock
// jumps from nothing to hours, across every screen the touches reach. After every event
// the timer must still make sense and the settings file must load.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/time_setting.hpp"
#include "engine/settings_file.hpp"
#include "support/memory_file_system.hpp"
#include "support/test_app.hpp"

namespace {

using vantora::AppState;
using vantora::platform::InputEvent;
using vantora::testing::MemoryFileSystem;
using vantora::testing::TestApp;

constexpr const char* kDir = "/mem/settings";

// Hands out the fuzzer's bytes in order. Past the end next() gives 0, so an event cut short by the
// input still completes with zeros.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool done() const { return at >= size; }
    unsigned next() { return at < size ? data[at++] : 0; }
    unsigned next16() { return next() << 8 | next(); }
};

void check(bool holds) {
    // abort() also works in builds where assert() is compiled out, and the fuzzer records it as a
    // crash.
    if (!holds) std::abort();
}

void checkFile(MemoryFileSystem& fs) {
    const auto file = fs.contents(std::string(kDir) + "/vnt.ini");
    // The file's presence is tested first, so a missing file fails the check before its contents
    // are read.
    check(file && vantora::platform::IniDocument::parse(*file).hasSection("firstuse"));
}

void checkTimer(TestApp& app) {
    const AppState& st = app.st();
    const double round = vantora::timeSettingSeconds(vantora::roundLength(st));
    const double rest = vantora::timeSettingSeconds(vantora::restLength(st));
    // The touches can set a length to zero, so the time ranges are checked when both lengths are
    // at least a second. Within them, both timers may stand still but not run together.
    if (round >= 1 && rest >= 1) {
        check(st.varCurrentRoundTime >= 0 && st.varCurrentRoundTime <= round);
        check(st.varCurrentRestTime >= 0 && st.varCurrentRestTime <= rest);
        check(!(st.varRoundTimerRunning != 0 && st.varRestTimerRunning != 0));
    }
    check(st.varCurrentRoundNumber >= 1);
}

// The file a first start writes, made once: every run starts from it.
const std::string& firstUseFile() {
    // The lambda runs on the first call, and the bytes are copied out before its file system and
    // app are gone.
    static const std::string bytes = [] {
        MemoryFileSystem fs;
        TestApp app(kDir, fs);
        app.startUp();
        return *fs.contents(std::string(kDir) + "/vnt.ini");
    }();
    return bytes;
}

void apply(TestApp& app, Reader& in) {
    auto& rt = app.rt();
    const auto size = rt.displaySize();
    const double x = in.next() * size.w / 255, y = in.next16() * size.h / 65535;
    switch (in.next() % 9) {
        case 0: rt.pushInput({InputEvent::Kind::PointerDown, x, y}); break;
        case 1: rt.pushInput({InputEvent::Kind::PointerMove, x, y}); break;
        case 2: rt.pushInput({InputEvent::Kind::PointerUp, x, y}); break;
        case 3: rt.pushInput({InputEvent::Kind::Back}); break;
        case 4: {
            InputEvent answer{InputEvent::Kind::Answer};
            answer.questionId = static_cast<int>(in.next() % 4);
            answer.yes = in.next() % 2;
            rt.pushInput(answer);
            break;
        }
        case 5: {
            InputEvent key{in.next() % 2 ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
            key.key = in.next() % 2 ? vantora::platform::Key::Space : vantora::platform::Key::R;
            rt.pushInput(key);
            break;
        }
        case 6: app.runFrames(1, in.next16() * 100.0); break;  // up to 1.8 hours
        case 7: app.runFrames(static_cast<int>(in.next() % 64) + 1); break;
        default: {  // the wheel, from 2 notches away from the user to 2 toward, by quarters
            InputEvent wheel{InputEvent::Kind::Wheel, x, y};
            wheel.notches = (static_cast<double>(in.next() % 17) - 8) / 4;
            rt.pushInput(wheel);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem fs;
    // The file must be in place before the app starts, so that the run begins with existing
    // settings. A new file system each time keeps runs independent.
    fs.put(std::string(kDir) + "/vnt.ini", firstUseFile());
    TestApp app(kDir, fs);
    app.startUp();
    Reader in{data, size};
    // The cap of 2000 events bounds the time a long input can take.
    for (int events = 0; !in.done() && events < 2000 && !app.rt().ended(); ++events) {
        apply(app, in);
        // One more frame lets the app handle the pushed input before the timer is checked.
        app.runFrames(1);
        checkTimer(app);
    }
    checkFile(fs);
    return 0;
}

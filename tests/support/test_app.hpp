// The whole app on the headless backend, for scenario tests: a virtual
// clock, scripted touches and back presses, and the real settings file in a
// directory of the test's own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "base/app_state.hpp"
#include "base/context.hpp"
#include "base/screen_id.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/posix/posix_file_system.hpp"
#include "support/screen_printing.hpp"
#include "support/temp_dir.hpp"

namespace vantora::testing {

class TestApp {
public:
    // A new app on a fresh, empty settings directory.
    TestApp();
    // A new app on an existing settings directory (a second launch).
    explicit TestApp(const std::string& settingsDirectory,
                     platform::FileSystem& fs = platform::posixFileSystem());
    // A new app on a fresh settings directory whose questions are shown as
    // the desktop and the browser show them (they then hold the screen).
    explicit TestApp(platform::headless::Questions questions);

    // Runs the start-up screen until the app has left it (30 frames).
    void startUp();
    // Runs n frames of `millis` each on the virtual clock.
    void runFrames(int n, double millis = 1000.0 / 60);
    // Runs frames until the remaining condition holds, at most `limit` frames;
    // returns whether it held.
    template <class Pred>
    bool runUntil(Pred done, int limit = 1'000'000, double millis = 1000.0 / 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runFrames(1, millis);
        }
        return done();
    }

    // Touches, at a point in virtual units of the current view.
    void pressAt(double x, double y);
    void moveTo(double x, double y);
    void releaseAt(double x, double y);
    // A tap at a point: a press, its frame, a release at the same point, its
    // frame.
    void tapAt(double x, double y);
    // A tap at the centre of a control (the control may be gone by the
    // release). By name, the first control of that name; the test fails when
    // there is none.
    void tap(const platform::Control& control);
    void tap(std::string_view controlName);
    // The mouse's wheel turned by `notches` (toward the user > 0) with the
    // pointer at a point in virtual units of the current view.
    void wheelAt(double x, double y, double notches);
    // The wheel turned over the centre of the first control of that name, one
    // turn a frame; the test fails when there is no such control.
    void wheelOver(std::string_view controlName, const std::vector<double>& turns);
    void back();
    void answer(int questionId, bool yes);
    // A key going down and coming up, a frame after each, as a backend sends
    // it (with Shift when `shift`).
    void pressKey(platform::Key key, bool shift = false);
    void keyDown(platform::Key key, bool shift = false);
    void keyUp(platform::Key key);
    // The name of the control with the keyboard's focus; empty when none has it.
    std::string focusedName();
    // Tab until the focused control is named `name`, at most once round the
    // screen; the test fails when it never is.
    void tabTo(std::string_view name);
    // Goes to a screen and runs the two frames that enter and draw it.
    void open(ScreenId screen);

    App& app() { return app_; }
    AppState& st() { return app_.state(); }
    Context& ctx() { return app_.context(); }
    platform::Runtime& rt() { return backend_.runtime(); }
    platform::SettingsFile& ini() { return backend_.ini; }
    platform::headless::HeadlessBackend& backend() { return backend_; }
    // The screen shown; none before the start or for a screen past the list.
    std::optional<ScreenId> screenId();

    const std::string& settingsDirectory() const { return dir_; }
    std::string iniPath() const { return dir_ + "/vnt.ini"; }
    std::string iniText() const { return readFile(iniPath()); }
    // A value of the settings file as it is on disk; none when the section or
    // the key is missing.
    std::optional<std::string> iniValue(std::string_view section, std::string_view key) const;
    // The names of the sounds requested so far, in order.
    std::vector<std::string> soundNames() const;
    void clearSounds() { backend_.audio.played.clear(); }
    std::string logText() const { return backend_.logText.str(); }

    // The first text of the last frame that reads `text`; null when none does.
    const platform::headless::DrawnText* drawnText(std::string_view text) const;
    // The texts of the last frame that start inside a control (the first of
    // that name), in the order they were drawn; the test fails when there is
    // no such control.
    std::vector<std::string> textsIn(std::string_view controlName);

private:
    void begin();
    void send(platform::InputEvent::Kind kind, double x, double y);
    double windowX(double x);
    double windowY(double y);

    std::unique_ptr<TempDir> ownDir_;
    std::string dir_;
    platform::headless::HeadlessBackend backend_;
    App app_;
};

// Turns of a wheel as a test's name shows them: " by 1 -0.5".
std::string turnsText(const std::vector<double>& turns);

// A value of settings file bytes; none when the section or the key is missing.
std::optional<std::string> iniValue(std::string_view bytes, std::string_view section,
                                    std::string_view key);

}  // namespace vantora::testing

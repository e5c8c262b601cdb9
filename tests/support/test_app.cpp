/*
 * Runs the app on a headless backend and turns a test's touches, keys and answers into input
 * events. Touches and the wheel are given in view units and go through the backend in window
 * units, while keys, answers and back go straight to the runtime. Single touches, the wheel, back
 * and answers run no frame, so the test runs one itself; taps, keys and open() run their own.
 */
#include "support/test_app.hpp"

#include <sstream>

#include "base/pictures.hpp"
#include "engine/settings_file.hpp"
#include "platform/posix/posix_file_system.hpp"

namespace vantora::testing {

using platform::InputEvent;

// ownDir_ is declared first, so it exists before dir_ reads its path and is destroyed last, when
// the app and the backend no longer use the directory.
TestApp::TestApp()
    : ownDir_(std::make_unique<TempDir>()),
      dir_(ownDir_->path()),
      backend_(dir_),
      app_(backend_.runtime(), backend_.services()) {
    begin();
}

// ownDir_ stays null here, so the directory outlives this app and the caller removes it.
TestApp::TestApp(const std::string& settingsDirectory, platform::FileSystem& fs)
    : dir_(settingsDirectory), backend_(dir_, fs), app_(backend_.runtime(), backend_.services()) {
    begin();
}

TestApp::TestApp(platform::headless::Questions questions)
    : ownDir_(std::make_unique<TempDir>()),
      dir_(ownDir_->path()),
      backend_(dir_, platform::posixFileSystem(), questions),
      app_(backend_.runtime(), backend_.services()) {
    begin();
}

// The pictures have the sizes the app's assets give them, so touches land
// where the real app shows its controls.
void TestApp::begin() {
    for (const PictureDef& p : kPictures)
        backend_.renderer.pictureSizes[std::string(p.name)] = {p.w, p.h};
    app_.start();
}

void TestApp::startUp() {
    // One frame more than the 30 expected. The result is dropped, so running out of frames fails
    // nothing here.
    runUntil([this] { return rt().currentScreen() != screenIndex(ScreenId::rmInitial); }, 31);
}

void TestApp::runFrames(int n, double millis) {
    for (int i = 0; i < n; ++i) backend_.frame(millis);
}

double TestApp::windowX(double x) {
    const platform::View& v = rt().currentView();
    // Maps the view's area onto its port. With an area from 0, 100 wide, and a port from 50, 200
    // wide, x = 25 gives 50 + 25 * 200 / 100 = 100.
    return v.port.x + (x - v.area.x) * v.port.w / v.area.w;
}

double TestApp::windowY(double y) {
    const platform::View& v = rt().currentView();
    return v.port.y + (y - v.area.y) * v.port.h / v.area.h;
}

void TestApp::send(InputEvent::Kind kind, double x, double y) {
    backend_.send({kind, windowX(x), windowY(y)});
}

void TestApp::pressAt(double x, double y) { send(InputEvent::Kind::PointerDown, x, y); }

void TestApp::moveTo(double x, double y) { send(InputEvent::Kind::PointerMove, x, y); }

void TestApp::releaseAt(double x, double y) { send(InputEvent::Kind::PointerUp, x, y); }

void TestApp::wheelAt(double x, double y, double notches) {
    InputEvent e{InputEvent::Kind::Wheel, windowX(x), windowY(y)};
    e.notches = notches;
    backend_.send(e);
}

void TestApp::tapAt(double x, double y) {
    pressAt(x, y);
    runFrames(1);
    // Mapped through the view as it is by now, which the press's frame may have changed.
    releaseAt(x, y);
    runFrames(1);
}

std::string turnsText(const std::vector<double>& turns) {
    std::ostringstream text;
    text << " by";
    for (double t : turns) text << ' ' << t;
    return text.str();
}

void TestApp::tap(const platform::Control& control) {
    // Taken before the press, as the control may be gone by the release.
    const platform::Rect r = rt().bounds(control);
    tapAt(r.x + r.w / 2, r.y + r.h / 2);
}

void TestApp::open(ScreenId screen) {
    rt().gotoScreen(screenIndex(screen));
    runFrames(2);
}

std::optional<ScreenId> TestApp::screenId() { return screenAt(rt().currentScreen()); }

void TestApp::back() { rt().pushInput({InputEvent::Kind::Back}); }

void TestApp::answer(int questionId, bool yes) {
    InputEvent e{InputEvent::Kind::Answer};
    e.questionId = questionId;
    e.yes = yes;
    rt().pushInput(e);
}

void TestApp::keyDown(platform::Key key, bool shift) {
    InputEvent e{InputEvent::Kind::KeyDown};
    e.key = key;
    e.shift = shift;
    rt().pushInput(e);
    runFrames(1);
}

void TestApp::keyUp(platform::Key key) {
    InputEvent e{InputEvent::Kind::KeyUp};
    e.key = key;
    rt().pushInput(e);
    runFrames(1);
}

void TestApp::pressKey(platform::Key key, bool shift) {
    keyDown(key, shift);
    keyUp(key);
}

std::string TestApp::focusedName() {
    const platform::Control* f = rt().focused();
    return f != nullptr ? f->access().name : std::string();
}

std::vector<std::string> TestApp::soundNames() const {
    std::vector<std::string> names;
    for (const auto& s : backend_.audio.played) names.push_back(s.name);
    return names;
}

std::optional<std::string> TestApp::iniValue(std::string_view section, std::string_view key) const {
    // Qualified because the member of the same name hides the free function here.
    return testing::iniValue(iniText(), section, key);
}

const platform::headless::DrawnText* TestApp::drawnText(std::string_view text) const {
    // The result points into the renderer's own list, so use it before running another frame.
    for (const auto& t : backend_.renderer.texts)
        if (t.text == text) return &t;
    return nullptr;
}

std::optional<std::string> iniValue(std::string_view bytes, std::string_view section,
                                    std::string_view key) {
    const auto doc = platform::IniDocument::parse(bytes);
    const auto value = doc.get(section, key);
    return value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
}

}  // namespace vantora::testing

/*
 * Lets a test drive the app without a window and read back what it asked for. Input enters through
 * send() and time through frame(); the app's calls come back out as entries appended to the
 * recorders' vectors. The lists of drawn items hold one frame, since beginFrame() empties them,
 * while sounds, links, questions and ads pile up for the backend's whole life. Text sizes are
 * computed from the font size alone, so layouts come out the same on any machine.
 */
#include "platform/headless/headless_backend.hpp"

#include <algorithm>

#include "engine/frame_call.hpp"
#include "engine/text_layout.hpp"
#include "util/url_scheme.hpp"

namespace vantora::platform::headless {

void RecordingAudio::play(std::string_view soundName, SoundBus bus) {
    // The runtime is reached through a reference to the backend's pointer, which is null until the
    // constructor's body sets it; a sound before that counts as frame 0. The gain is fixed here,
    // so later volume changes leave the entry as it is.
    played.push_back({std::string(soundName), runtime_ ? runtime_->frameNumber() : 0,
                      clock_.nowMillis(), bus, busGain(volumes, bus)});
}

void RecordingRenderer::beginFrame(const View& v) {
    view = v;
    texts.clear();
    pictures.clear();
    rects.clear();
}

void RecordingRenderer::drawPicture(std::string_view picture, int frame, double x, double y) {
    pictures.push_back({std::string(picture), frame, x, y});
}

void RecordingRenderer::drawText(Font font, std::string_view text, double x, double y,
                                 double wrapWidth) {
    texts.push_back({font, std::string(text), x, y, wrapWidth});
}

namespace {

// Four characters at size 28 on one line measure 4 × 14 = 56 wide and 28 × 1.2 = 33.6 high. The
// layout gets the same width rule as the result, so wrapping and measuring agree.
Size measured(double fontSize, std::string_view text, double wrapWidth) {
    const double charWidth = fontSize / 2;
    const auto lines = layoutLines(text, wrapWidth, [&](std::string_view line) {
        return charWidth * static_cast<double>(line.size());
    });
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, charWidth * line.size());
    return {widest, fontSize * 1.2 * static_cast<double>(lines.size())};
}

}  // namespace

Size RecordingRenderer::measureText(Font font, std::string_view text, double wrapWidth) {
    return measured(fontSizeUnits(font), text, wrapWidth);
}

void RecordingRenderer::drawScaledText(Font font, double scale, std::string_view text, double x,
                                       double y) {
    // Shares the list with drawText(), which keeps the drawing order; the 0 is the wrap width.
    texts.push_back({font, std::string(text), x, y, 0, scale});
}

Size RecordingRenderer::measureScaledText(Font font, double scale, std::string_view text) {
    return measured(fontSizeUnits(font) * scale, text, 0);
}

void RecordingRenderer::fillRect(const Rect& rect, Color color) {
    rects.push_back({rect, color, true});
}

void RecordingRenderer::outlineRect(const Rect& rect, Color color) {
    rects.push_back({rect, color, false});
}

void RecordingRenderer::endFrame() {
    // Runs last, so whatever the overlay draws through this renderer is recorded after the app's
    // own drawing.
    if (overlay != nullptr) overlay->draw(view);
}

Size RecordingRenderer::pictureSize(std::string_view picture) {
    auto it = pictureSizes.find(picture);
    return it == pictureSizes.end() ? Size{} : it->second;
}

UrlOpenResult RecordingUrls::open(std::string_view url) {
    if (schemesWithoutHandler.contains(urlScheme(url))) {
        refused.emplace_back(url);
        return UrlOpenResult::NoHandler;
    }
    opened.emplace_back(url);
    return UrlOpenResult::Opened;
}

int RecordingDialogs::ask(std::string_view question) {
    // Ids start at 1 and follow the list's length: the third question gets id 3.
    const int id = static_cast<int>(questions.size()) + 1;
    questions.emplace_back(id, std::string(question));
    return id;
}

void RecordingDevice::advertisingOn(int adType, double x, double y) {
    ads.push_back({adType, x, y});
}

namespace {

Dialogs& questionsTo(Questions questions, RecordingDialogs& recorded, DialogOverlay& shown) {
    if (questions == Questions::Shown) return shown;
    return recorded;
}

}  // namespace

// Members are built in the order the header declares them, not in this list's order: log must stay
// declared before ini, which takes it. The audio and the announcement callback refer back into
// this object, so it must stay where it was built.
HeadlessBackend::HeadlessBackend(std::string settingsDirectory, FileSystem& fs, Questions questions)
    : audio(clock, runtimePtr_),
      log(logText),
      ini(std::move(settingsDirectory), fs, log),
      runtime_(renderer, renderer),
      services_{clock,  audio, renderer, renderer, urls,  questionsTo(questions, dialogs, overlay),
                device, ini,   random,   log,      media, files} {
    runtimePtr_ = &runtime_;
    runtime_.onAnnounce = [this](std::string_view words) { announced.emplace_back(words); };
    if (questions == Questions::Shown) renderer.overlay = &overlay;
}

void HeadlessBackend::send(const InputEvent& event) {
    auto toRuntime = [this](const InputEvent& e) { runtime_.pushInput(e); };
    // The overlay also receives toRuntime, through which it can push input of its own.
    if (renderer.overlay == nullptr || !overlay.takePointer(event, toRuntime)) toRuntime(event);
}

void HeadlessBackend::frame(double millis) {
    runFrame(runtime_, clock, clock.nowMillis() + millis);
}

}  // namespace vantora::platform::headless

#include "platform/sdl/sdl_events.hpp"

#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace vantora::platform {
namespace {

// The app's keys, by SDL's key code (the character on the key, so that Y and
// N are where the layout puts them); + is also the = key it shares on many
// layouts, and the keypad gives its digits, + and −.
struct KeyOfCode {
    SDL_Keycode code;
    Key key;
};
constexpr KeyOfCode kKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_r, Key::R},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_y, Key::Y},
    {SDLK_n, Key::N},
    {SDLK_PLUS, Key::Plus},
    {SDLK_EQUALS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_F1, Key::F1},
    {SDLK_0, Key::Digit0},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7},
    {SDLK_8, Key::Digit8},
    {SDLK_9, Key::Digit9},
    {SDLK_KP_0, Key::Digit0},
    {SDLK_KP_1, Key::Digit1},
    {SDLK_KP_2, Key::Digit2},
    {SDLK_KP_3, Key::Digit3},
    {SDLK_KP_4, Key::Digit4},
    {SDLK_KP_5, Key::Digit5},
    {SDLK_KP_6, Key::Digit6},
    {SDLK_KP_7, Key::Digit7},
    {SDLK_KP_8, Key::Digit8},
    {SDLK_KP_9, Key::Digit9},
};

std::optional<Key> appKey(SDL_Keycode code) {
    for (const KeyOfCode& k : kKeys)
        if (k.code == code) return k.key;
    return std::nullopt;
}

// The media keys the window hears (a desktop that takes them for its media
// player entry sends them there instead). SDL 2 has one key for Play and
// Pause: it toggles.
struct MediaOfCode {
    SDL_Keycode code;
    MediaCommand command;
};

constexpr MediaOfCode kMediaKeys[] = {
    {SDLK_AUDIOPLAY, MediaCommand::PlayPause},
    {SDLK_AUDIOSTOP, MediaCommand::Stop},
};

std::optional<MediaCommand> mediaKey(SDL_Keycode code) {
    for (const MediaOfCode& k : kMediaKeys)
        if (k.code == code) return k.command;
    return std::nullopt;
}

// These keys have two uses: No in a dialog, and Back for the app when no dialog takes them.
bool isBackKey(SDL_Keycode code) {
    return code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK;
}

// Yes: Y; no: N and the back keys; Enter and Space press the focused
// button; Tab (Shift+Tab) and the arrows move between the buttons.
std::optional<DialogKey> dialogKey(SDL_Keycode code, bool shift) {
    if (code == SDLK_y) return DialogKey::Yes;
    if (code == SDLK_n || isBackKey(code)) return DialogKey::No;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) return DialogKey::Press;
    if (code == SDLK_TAB) return shift ? DialogKey::Previous : DialogKey::Next;
    if (code == SDLK_RIGHT || code == SDLK_DOWN) return DialogKey::Next;
    if (code == SDLK_LEFT || code == SDLK_UP) return DialogKey::Previous;
    return std::nullopt;
}

// Keys held with Ctrl, Alt or the system key are the desktop's, not the app's.
bool withCommandModifier(const SDL_KeyboardEvent& key) {
    return (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
}

InputEvent eventOf(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

// The renderer and the dialogs are held by reference and the window by pointer, so all three must
// outlive the translator.
SdlEventTranslator::SdlEventTranslator(SDL_Window* window, SdlRenderer& renderer,
                                       DialogOverlay& dialogs)
    : window_(window), renderer_(renderer), dialogs_(dialogs) {}

void SdlEventTranslator::pumpAll(const Sink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) translate(event, sink);
}

void SdlEventTranslator::translate(const SDL_Event& event, const Sink& sink) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(event.button, sink); break;
        case SDL_MOUSEMOTION: onMouseMotion(event.motion, sink); break;
        case SDL_MOUSEWHEEL: onMouseWheel(event.wheel, sink); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.type, event.tfinger, sink); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key, sink); break;
        case SDL_WINDOWEVENT: onWindow(event.window, sink); break;
        case SDL_QUIT: sink(eventOf(InputEvent::Kind::Quit)); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: repaint(); break;
        default: break;
    }
}

void SdlEventTranslator::repaint() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onRepaint) onRepaint();
}

double SdlEventTranslator::pixelsPerPointX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Mouse positions come in window points but the app works in output pixels: 1600 pixels over
    // 800 points gives 2.0, so a mouse at 100 lands at 200. A width of 0 gives 1.0 instead of a
    // division by zero.
    return w > 0 ? renderer_.sizePixels().w / w : 1.0;
}

double SdlEventTranslator::pixelsPerPointY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 ? renderer_.sizePixels().h / h : 1.0;
}

void SdlEventTranslator::pointer(InputEvent::Kind kind, double x, double y, const Sink& sink) {
    InputEvent event = eventOf(kind);
    event.x = x;
    event.y = y;
    if (!dialogs_.takePointer(event, sink)) sink(event);
}

// A touch also arrives as a mouse event marked SDL_TOUCH_MOUSEID; the finger
// events already carry it, so it is not seen twice.
void SdlEventTranslator::onMouseButton(const SDL_MouseButtonEvent& button, const Sink& sink) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    auto kind = button.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                   : InputEvent::Kind::PointerUp;
    pointer(kind, button.x * pixelsPerPointX(), button.y * pixelsPerPointY(), sink);
}

void SdlEventTranslator::onMouseMotion(const SDL_MouseMotionEvent& motion, const Sink& sink) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    pointer(InputEvent::Kind::PointerMove, motion.x * pixelsPerPointX(),
            motion.y * pixelsPerPointY(), sink);
}

// SDL counts a notch as 1 away from the user, with the system's choice of
// direction (natural scrolling) already applied, as a browser's wheel does.
void SdlEventTranslator::onMouseWheel(const SDL_MouseWheelEvent& wheel, const Sink& sink) {
    if (wheel.which == SDL_TOUCH_MOUSEID || wheel.preciseY == 0) return;
    InputEvent event = eventOf(InputEvent::Kind::Wheel);
    event.x = wheel.mouseX * pixelsPerPointX();
    event.y = wheel.mouseY * pixelsPerPointY();
    event.notches = -static_cast<double>(wheel.preciseY);
    if (!dialogs_.takePointer(event, sink)) sink(event);
}

// Only the first finger down is the pointer, until it is lifted.
void SdlEventTranslator::onFinger(Uint32 type, const SDL_TouchFingerEvent& finger,
                                  const Sink& sink) {
    // A second finger finds finger_ already set, so its id fails the next test and all its events
    // are dropped.
    if (type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
    if (!finger_ || *finger_ != finger.fingerId) return;
    Size pixels = renderer_.sizePixels();
    // SDL gives finger positions as fractions of the window, not points, so they are multiplied by
    // the full output size: 0.5 of 1600 is 800.
    double x = finger.x * pixels.w, y = finger.y * pixels.h;
    if (type == SDL_FINGERDOWN) {
        pointer(InputEvent::Kind::PointerDown, x, y, sink);
    } else if (type == SDL_FINGERMOTION) {
        pointer(InputEvent::Kind::PointerMove, x, y, sink);
    } else {
        // Freed on lifting, so that the next finger to go down can become the pointer.
        finger_.reset();
        pointer(InputEvent::Kind::PointerUp, x, y, sink);
    }
}

// While a dialog is shown every key going down is its own, and so is the
// release of a key whose press it took; a key that was down before it
// opened is still released to the app.
bool SdlEventTranslator::dialogTakesKey(const SDL_KeyboardEvent& key, const Sink& sink) {
    SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYUP) return keysTakenByDialog_.erase(code) > 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    if (!dialogs_.takeKey(dialogKey(code, shift), sink)) return false;
    keysTakenByDialog_.insert(code);
    return true;
}

void SdlEventTranslator::onKey(const SDL_KeyboardEvent& key, const Sink& sink) {
    if (key.repeat != 0) return;
    SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11) {
        if (key.type == SDL_KEYDOWN && onToggleFullscreen) onToggleFullscreen();
        return;
    }
    const bool down = key.type == SDL_KEYDOWN;
    if (std::optional<MediaCommand> media = mediaKey(code)) {
        InputEvent event = eventOf(InputEvent::Kind::Media);
        event.media = *media;
        if (down) sink(event);
        return;
    }
    if (down && withCommandModifier(key)) return;
    if (dialogTakesKey(key, sink)) return;
    if (isBackKey(code)) {
        if (down) sink(eventOf(InputEvent::Kind::Back));
        return;
    }
    if (std::optional<Key> app = appKey(code)) {
        InputEvent event = eventOf(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
        event.key = *app;
        event.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
        sink(event);
    }
}

void SdlEventTranslator::onWindow(const SDL_WindowEvent& window, const Sink& sink) {
    switch (window.event) {
        // SDL usually follows the closing of the last window with SDL_QUIT, so the sink can get
        // Quit twice.
        case SDL_WINDOWEVENT_CLOSE: sink(eventOf(InputEvent::Kind::Quit)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Must come first, because the Resize event below reads its width and height, in
            // pixels, from the renderer.
            renderer_.refreshOutputSize();
            repaint();
            InputEvent event = eventOf(InputEvent::Kind::Resize);
            event.x = renderer_.sizePixels().w;
            event.y = renderer_.sizePixels().h;
            sink(event);
            break;
        }
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: renderer_.setVisible(false); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Whatever was last drawn may be gone (a hidden window was not
            // drawn at all), so the next frame is drawn whole.
            renderer_.setVisible(true);
            repaint();
            break;
        default: break;
    }
}

}  // namespace vantora::platform

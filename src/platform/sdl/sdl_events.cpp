#include "platform/sdl/sdl_events.hpp"

#include "platform/sdl/dialog_overlay.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace vantora::platform {
namespace {

std::optional<Key> appKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_r: return Key::R;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default: return std::nullopt;
    }
}

bool isBackKey(SDL_Keycode code) {
    return code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK;
}

// Yes: Y and Enter; no: N and the back keys.
std::optional<DialogKey> dialogKey(SDL_Keycode code) {
    if (code == SDLK_y || code == SDLK_RETURN || code == SDLK_KP_ENTER) return DialogKey::Yes;
    if (code == SDLK_n || isBackKey(code)) return DialogKey::No;
    return std::nullopt;
}

InputEvent eventOf(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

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
    if (onRepaint) onRepaint();
}

double SdlEventTranslator::pixelsPerPointX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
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
    if (type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
    if (!finger_ || *finger_ != finger.fingerId) return;
    Size pixels = renderer_.sizePixels();
    double x = finger.x * pixels.w, y = finger.y * pixels.h;
    if (type == SDL_FINGERDOWN) {
        pointer(InputEvent::Kind::PointerDown, x, y, sink);
    } else if (type == SDL_FINGERMOTION) {
        pointer(InputEvent::Kind::PointerMove, x, y, sink);
    } else {
        finger_.reset();
        pointer(InputEvent::Kind::PointerUp, x, y, sink);
    }
}

bool SdlEventTranslator::dialogTakesKey(const SDL_KeyboardEvent& key, const Sink& sink) {
    SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYUP) return keysTakenByDialog_.erase(code) > 0;
    std::optional<DialogKey> answer = dialogKey(code);
    if (!answer || !dialogs_.takeKey(*answer, sink)) return false;
    keysTakenByDialog_.insert(code);  // its release is the dialog's too
    return true;
}

void SdlEventTranslator::onKey(const SDL_KeyboardEvent& key, const Sink& sink) {
    if (key.repeat != 0) return;
    if (dialogTakesKey(key, sink)) return;
    SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11) {
        if (key.type == SDL_KEYDOWN && onToggleFullscreen) onToggleFullscreen();
        return;
    }
    if (isBackKey(code)) {
        if (key.type == SDL_KEYDOWN) sink(eventOf(InputEvent::Kind::Back));
        return;
    }
    if (std::optional<Key> app = appKey(code)) {
        InputEvent event =
            eventOf(key.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
        event.key = *app;
        sink(event);
    }
}

void SdlEventTranslator::onWindow(const SDL_WindowEvent& window, const Sink& sink) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE: sink(eventOf(InputEvent::Kind::Quit)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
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

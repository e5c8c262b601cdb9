// SDL's events turned into the runtime's own input, at the border. The mouse
// and the first finger alike become the one pointer, in the renderer's output
// pixels, and the mouse's wheel a Wheel there; the back keys become Back;
// the app's keys become KeyDown / KeyUp (with Shift) without auto-repeat;
// keys held with Ctrl, Alt or the system key are the desktop's. While a
// dialog is shown it sees pointer, wheel and key input first, and what it
// takes never reaches the app: every key that goes down while it is shown.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>

#include "platform/input.hpp"

namespace vantora::platform {

class DialogOverlay;
class SdlRenderer;

class SdlEventTranslator {
public:
    // Receives every input for the runtime; Quit when the window was closed.
    using Sink = std::function<void(const InputEvent&)>;

    SdlEventTranslator(SDL_Window* window, SdlRenderer& renderer, DialogOverlay& dialogs);

    // Called when the window's pixels must be drawn again although the app
    // draws the same as before: the window was exposed, resized or shown
    // again, or the renderer lost its targets.
    std::function<void()> onRepaint;
    // Called when F11 goes down: the window's own key, never the app's.
    std::function<void()> onToggleFullscreen;

    // Drains SDL's queue.
    void pumpAll(const Sink& sink);
    void translate(const SDL_Event& event, const Sink& sink);

private:
    void onMouseButton(const SDL_MouseButtonEvent& button, const Sink& sink);
    void onMouseMotion(const SDL_MouseMotionEvent& motion, const Sink& sink);
    void onMouseWheel(const SDL_MouseWheelEvent& wheel, const Sink& sink);
    void onFinger(Uint32 type, const SDL_TouchFingerEvent& finger, const Sink& sink);
    void onKey(const SDL_KeyboardEvent& key, const Sink& sink);
    bool dialogTakesKey(const SDL_KeyboardEvent& key, const Sink& sink);
    void onWindow(const SDL_WindowEvent& window, const Sink& sink);
    void repaint();
    void pointer(InputEvent::Kind kind, double x, double y, const Sink& sink);
    // Output pixels per window point, across and down (above 1 on HiDPI).
    double pixelsPerPointX() const;
    double pixelsPerPointY() const;

    SDL_Window* window_;
    SdlRenderer& renderer_;
    DialogOverlay& dialogs_;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer
    std::set<SDL_Keycode> keysTakenByDialog_;
};

}  // namespace vantora::platform

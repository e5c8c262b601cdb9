/*
 * Translates key codes by exact comparison, without state. The app and dialog tables overlap on
 * Enter, so the caller has to pick the table that fits what is shown.
 */
#include "platform/web/web_keys.hpp"

namespace vantora::platform {

std::optional<Key> appKeyOfCode(std::string_view code) {
    if (code == "Space") return Key::Space;
    if (code == "KeyR") return Key::R;
    if (code == "Enter" || code == "NumpadEnter") return Key::Enter;
    return std::nullopt;
}

bool isBackKeyCode(std::string_view code) { return code == "Escape" || code == "Backspace"; }

bool isFullscreenKeyCode(std::string_view code) { return code == "F11"; }

std::optional<DialogKey> dialogKeyOfCode(std::string_view code) {
    if (code == "KeyY" || code == "Enter" || code == "NumpadEnter") return DialogKey::Yes;
    // Built on isBackKeyCode, so a new back key also answers no.
    if (code == "KeyN" || isBackKeyCode(code)) return DialogKey::No;
    return std::nullopt;
}

}  // namespace vantora::platform

// The keyboard in the browser, by KeyboardEvent.code (the key's place, so
// any layout works): the app's keys (input.hpp's Key); Escape and Backspace
// are the back key; while a question is shown, Y answers yes, N and the back
// keys no, Enter and Space press the focused button and Tab and the arrows
// move between the buttons. F11 puts the page in fullscreen and out.
#pragma once

#include <optional>
#include <string_view>

#include "engine/dialog_overlay.hpp"
#include "platform/input.hpp"

namespace vantora::platform {

std::optional<Key> appKeyOfCode(std::string_view code);
bool isBackKeyCode(std::string_view code);
bool isFullscreenKeyCode(std::string_view code);
std::optional<DialogKey> dialogKeyOfCode(std::string_view code, bool shift);

}  // namespace vantora::platform

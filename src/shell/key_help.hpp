// The keys, typed once: the help screen says them in its Keys paragraph and
// the desktop program lists them under --help.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantora {

struct KeyHelp {
    std::string_view keys;
    std::string_view meaning;
};

std::span<const KeyHelp> keyHelp();

// The rows as one paragraph: "Tab, Shift+Tab: the next or the previous
// control; ...".
std::string keyHelpParagraph();

}  // namespace vantora

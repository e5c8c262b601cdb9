// Words for assistive technology: the app's shown texts as a screen reader
// reads them, and lengths of time spoken as words.
#pragma once

#include <string>
#include <string_view>

#include "platform/access.hpp"

namespace vantora {

// A shown text as one line: each "#" line break is a space.
std::string spokenText(std::string_view shown);
// A shown text that reads as lines (a page of prose): each "#" is a line
// break, and a line of dashes under a title is left out.
std::string spokenLines(std::string_view shown);
// "Round Length 03:00": a label and the value shown beside it.
std::string labelled(std::string_view label, std::string_view value);
// Whole seconds in words: "10 seconds", "1 minute", "2 minutes 30 seconds".
std::string spokenDuration(double seconds);
// A platform description of a control of `role` named `name`.
platform::Access accessOf(platform::Role role, std::string name);

}  // namespace vantora

// The text of the help screen.
#pragma once

#include <string_view>

namespace vantora {

// A title line with the app's name and a rule, then one paragraph per topic;
// "#" breaks a line and "##" leaves an empty line between paragraphs.
std::string_view helpText();

}  // namespace vantora

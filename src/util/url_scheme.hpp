// The scheme of a URL, the part before its first ':'.
#pragma once

#include <string>
#include <string_view>

namespace vantora::platform {

// "market" for "market://details?id=a.b", in lower case (schemes ignore
// case). Empty when the URL has no scheme: nothing before the ':', or a
// character a scheme cannot hold (it begins with a letter, then letters,
// digits, '+', '-' and '.'), so a text beginning with '-' never has one.
std::string urlScheme(std::string_view url);

}  // namespace vantora::platform

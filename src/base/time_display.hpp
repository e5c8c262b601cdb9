// How the timers show a remaining time: MM:SS, the seconds rounded to the
// nearest whole second but never carried into the minutes (59.6 shows 00:59).
#pragma once

#include <string>

namespace vantora {

std::string formatTimeDisplay(double seconds);

}  // namespace vantora

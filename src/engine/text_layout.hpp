// Breaking a text into the lines it is drawn on: "#" always breaks a line,
// and a wrap width above 0 also breaks between words so that each line fits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantora::platform {

using MeasureLine = std::function<double(std::string_view)>;

std::vector<std::string> layoutLines(std::string_view text, double wrapWidth,
                                     const MeasureLine& width);

}  // namespace vantora::platform

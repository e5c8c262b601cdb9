// The size an SVG picture declares for itself: the width and height of its
// root element (plain numbers or "px"; these are virtual units), or else the
// size of its viewBox. Pictures are drawn at this size, scaled by the view.
#pragma once

#include <optional>
#include <string_view>

#include "platform/services.hpp"

namespace vantora::platform {

std::optional<Size> svgSize(std::string_view document);

}  // namespace vantora::platform

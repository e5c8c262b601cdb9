// The keyboard's focus ring, in the app's look: a thick band in the accent
// amber of the pictures (tools/make_pictures.py's AMBER), edged on both
// sides with the background's near-black, so that it shows on the dark
// screen as on a red, green or amber button. It stands just outside the
// control. The runtime draws it over the app's controls and the backend's
// dialogs over their buttons.
#pragma once

#include "platform/services.hpp"

namespace vantora::platform {

inline constexpr Color kFocusRingColor{242, 165, 22, 255};
inline constexpr Color kFocusRingEdgeColor{18, 18, 22, 255};
// In virtual units: the gap between the control and the ring, the band, and
// each of its two edges.
inline constexpr double kFocusRingGap = 2, kFocusRingWidth = 6, kFocusRingEdge = 2;

// Four bars around `around`, the edges first and the band over them.
void drawFocusRing(Renderer& renderer, const Rect& around);

}  // namespace vantora::platform

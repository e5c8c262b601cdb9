// The virtual screen every screen is designed on: 720 × 1280 units,
// portrait. Positions and sizes of controls are in these units; a view
// shows part of it (or more) on the display.
#pragma once

namespace vantora::platform {

inline constexpr double kVirtualWidth = 720;
inline constexpr double kVirtualHeight = 1280;
inline constexpr double kVirtualCentreX = kVirtualWidth / 2;
inline constexpr double kVirtualCentreY = kVirtualHeight / 2;

}  // namespace vantora::platform

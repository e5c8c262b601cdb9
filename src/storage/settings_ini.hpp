// The general part of the settings file: the first-use initialisation, the
// read at start-up and the write of every general value and statistic.
#pragma once

#include "base/context.hpp"

namespace vantora {

// Fills a file that has no [firstuse] section with every first-use value;
// a file that has lost it but still holds any of the app's keys or records
// (damaged) gets first-use values only where it lacks them.
void scrInitializeIni(Context& ctx);
// Loads every general key into the app state (a missing key or one that is no
// number gives its read default, a value the key may not hold the nearest
// one it may, or the read default where its range says so: the volumes),
// builds the display strings, sets the current times and hands the volumes
// to the audio service.
void scrReadIni(Context& ctx);
// Stores every general value and statistic of the app state, whole.
void scrWriteIni(Context& ctx);

}  // namespace vantora

// The editing screens: the workout parameters, the workout selection, the
// workout editor and its frequency picker.
#pragma once

#include "base/context.hpp"

namespace vantora {

void createRmWorkoutParameterSet(Context& ctx);
void createRmSelectWorkout(Context& ctx);
void createRmEdit(Context& ctx);
void createRmNumberPicker(Context& ctx);

}  // namespace vantora

/*
 * Gives each of the four editing screens a creation function that only passes its screen's name to
 * createPlaceholder, adding no controls itself.
 */
#include "editing/editing_screens.hpp"

#include "shell/placeholder.hpp"

namespace vantora {

void createRmWorkoutParameterSet(Context& ctx) { createPlaceholder(ctx, "rmWorkoutParameterSet"); }
void createRmSelectWorkout(Context& ctx) { createPlaceholder(ctx, "rmSelectWorkout"); }
void createRmEdit(Context& ctx) { createPlaceholder(ctx, "rmEdit"); }
void createRmNumberPicker(Context& ctx) { createPlaceholder(ctx, "rmNumberPicker"); }

}  // namespace vantora

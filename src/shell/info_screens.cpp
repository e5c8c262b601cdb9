/*
 * Builds both screens as placeholders, each titled with its own identifier's name.
 */
#include "shell/info_screens.hpp"

#include "shell/placeholder.hpp"

namespace vantora {

void createRmHelp(Context& ctx) { createPlaceholder(ctx, "rmHelp"); }
void createRmShare(Context& ctx) { createPlaceholder(ctx, "rmShare"); }

}  // namespace vantora

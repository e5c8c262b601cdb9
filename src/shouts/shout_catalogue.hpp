// The catalogue of the 67 shouts the app can call, typed once. Start-up
// stores it into the app state row by row; everything else (settings keys,
// pools, the editor's list) derives from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/context.hpp"
#include "shouts/shout_table.hpp"

namespace vantora {

std::span<const ShoutDef> shoutCatalogue();
// The key under which every workout record stores the shout's frequency.
const std::string& shoutSettingsKey(std::size_t shoutId);

// Stores one row of arrShout.
void scrSetArrShout(Context& ctx, double shoutId, std::string_view name, std::string_view sound1,
                    double duration1, std::string_view sound2, double duration2);
// Stores every row in id order, then sets varShoutCount.
void fillShoutCatalogue(Context& ctx);

// The loaded row of shout `shoutId` (a fraction counts as its whole part),
// or null when the table has no such row.
const ShoutRow* shoutRow(const AppState& st, double shoutId);

}  // namespace vantora

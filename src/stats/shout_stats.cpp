#include "stats/shout_stats.hpp"

#include "base/stat_counters.hpp"
#include "stats/shout_amounts.hpp"
#include "storage/settings_ini.hpp"

namespace vantora {

// The file is written on every call, also when the sound counts nothing, so
// that the counters on disk never lag behind a called shout.
void scrUpdateShoutStats(Context& ctx, std::string_view soundName, double lengthSeconds) {
    if (const ShoutAmount* row = findShoutAmount(soundName)) {
        addToCounters(ctx.st, *row->quantity, row->amount.value_or(lengthSeconds));
    }
    scrWriteIni(ctx);
}

// Neither reset writes the file: the caller decides when the cleared values
// are stored.
void scrResetLastStats(Context& ctx) {
    for (const StatQuantity& q : kStatQuantities) ctx.st.*q.last = 0;
}

void scrResetTotalStats(Context& ctx) {
    for (const StatQuantity& q : kStatQuantities) ctx.st.*q.total = 0;
}

}  // namespace vantora

#include "shouts/shout_pool.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vantora {

namespace {

// A shout stands in the pool once for every whole number below its
// frequency, so the whole frequencies 0 … 9 the app stores give exactly that
// many entries (and 2.5 from a hand-edited file gives 3). No shout stands
// there more often than the highest frequency, so that a value like 1e12
// cannot fill memory or stall the frame; NaN and values of 0 or less add nothing.
constexpr double kHighestFrequency = 9;

std::size_t entriesFor(double frequency) {
    if (!(frequency > 0)) return 0;  // also NaN
    return static_cast<std::size_t>(std::ceil(std::min(frequency, kHighestFrequency)));
}

}  // namespace

// The pool always comes from row 0 of arrWorkoutData, the record loaded last;
// the caller has loaded the workout it names, so the id itself is not needed.
void scrSetListShout(Context& ctx, double /*workoutId*/) {
    AppState& st = ctx.st;
    st.listShout.clear();
    if (st.arrWorkoutData.empty()) return;
    const std::vector<double>& frequencies = st.arrWorkoutData.front();
    for (std::size_t a = 0; static_cast<double>(a) < st.varShoutCount && a < frequencies.size();
         ++a)
        st.listShout.insert(st.listShout.end(), entriesFor(frequencies[a]), static_cast<double>(a));
}

}  // namespace vantora

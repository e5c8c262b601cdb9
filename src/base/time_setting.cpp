/*
 * Gathers the four digit variables of each time setting into one TimeDigits, so that the same
 * display and length functions serve them all.
 */
#include "base/time_setting.hpp"

#include "base/app_state.hpp"
#include "util/number_text.hpp"

namespace vantora {

std::string timeSettingDisplay(const TimeDigits& d) {
    using platform::numberToText;
    // The digits are joined as texts, not added as numbers: 0, 3, 3, 0 give "03:30".
    return numberToText(d.minuteTens) + numberToText(d.minuteOnes) + ":" +
           numberToText(d.secondTens) + numberToText(d.secondOnes);
}

// The result holds references into `st`, not copies: it shows later changes to those variables and
// must not outlive the state. The functions below work alike.
TimeDigits roundLength(const AppState& st) {
    return {st.varRoundMinuteTens, st.varRoundMinuteOnes, st.varRoundSecondTens,
            st.varRoundSecondOnes};
}

TimeDigits restLength(const AppState& st) {
    return {st.varRestMinuteTens, st.varRestMinuteOnes, st.varRestSecondTens, st.varRestSecondOnes};
}

TimeDigits endOfRoundWarningTime(const AppState& st) {
    return {st.varEndOfRoundMinuteTens, st.varEndOfRoundMinuteOnes, st.varEndOfRoundSecondTens,
            st.varEndOfRoundSecondOnes};
}

TimeDigits endOfRestWarningTime(const AppState& st) {
    return {st.varEndOfRestMinuteTens, st.varEndOfRestMinuteOnes, st.varEndOfRestSecondTens,
            st.varEndOfRestSecondOnes};
}

TimeDigits repeatingChimeInterval(const AppState& st) {
    return {st.varRepeatingChimeMinuteTens, st.varRepeatingChimeMinuteOnes,
            st.varRepeatingChimeSecondTens, st.varRepeatingChimeSecondOnes};
}

}  // namespace vantora

/*
 * Ties the digits of the round and rest lengths to their working copies and pickers, creates those
 * pickers and copies the result back. A picker loads its working copy when it is created and from
 * then on changes only that; the setting itself changes in commitTimeSetting.
 */
#include "editing/time_setting_digits.hpp"

#include <string>

#include "editing/number_picker.hpp"

namespace vantora {

namespace {

using S = AppState;

// The order is fixed: an entry's index also selects its picker's x, its spoken place and its part
// in commitTimeSetting.
constexpr TimeSettingDigits kRoundLength{{
    {"objRoundMinuteTens", &S::varRoundMinuteTens, &S::varRoundMinuteTensTemp, kHighestDigit},
    {"objRoundMinuteOnes", &S::varRoundMinuteOnes, &S::varRoundMinuteOnesTemp, kHighestDigit},
    {"objRoundSecondTens", &S::varRoundSecondTens, &S::varRoundSecondTensTemp, kHighestSecondTens},
    {"objRoundSecondOnes", &S::varRoundSecondOnes, &S::varRoundSecondOnesTemp, kHighestDigit},
}};

constexpr TimeSettingDigits kRestLength{{
    {"objRestMinuteTens", &S::varRestMinuteTens, &S::varRestMinuteTensTemp, kHighestDigit},
    {"objRestMinuteOnes", &S::varRestMinuteOnes, &S::varRestMinuteOnesTemp, kHighestDigit},
    {"objRestSecondTens", &S::varRestSecondTens, &S::varRestSecondTensTemp, kHighestSecondTens},
    {"objRestSecondOnes", &S::varRestSecondOnes, &S::varRestSecondOnesTemp, kHighestDigit},
}};

constexpr int kSecondOnes = 3;
constexpr std::array<std::string_view, 4> kPlaces{"minute tens", "minute ones", "second tens",
                                                  "second ones"};

}  // namespace

const TimeSettingDigits& roundTimeSettingDigits() { return kRoundLength; }
const TimeSettingDigits& restTimeSettingDigits() { return kRestLength; }

// The three leading digits go first, so that the zero test sees them as they
// will be stored.
void commitTimeSetting(AppState& st, const TimeSettingDigits& digits) {
    for (int i = 0; i < kSecondOnes; ++i) st.*digits[i].digit = st.*digits[i].workingCopy;
    // A reference, so raising it to 1 below changes the working copy too.
    double& secondOnes = st.*digits[kSecondOnes].workingCopy;
    const double leading = st.*digits[0].digit + st.*digits[1].digit + st.*digits[2].digit;
    // The digits 0, 0, 0, 0 are stored as 00:01, while 0, 1, 0, 0 have a leading sum of 1 and stay
    // 01:00.
    if (secondOnes < 1 && leading == 0) secondOnes = 1;
    st.*digits[kSecondOnes].digit = secondOnes;
}

void createTimeSettingPickers(Context& ctx, const TimeSettingDigits& digits, double y,
                              std::string_view what) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const TimeSettingDigit& d = digits[i];
        // One index joins entry, place name and position: i = 2 is spoken as second tens and
        // stands at x 380.
        auto& picker = ctx.rt.create<objNumberPickerParent>(
            ctx, std::string(d.picker), d.digit, d.workingCopy, d.highest,
            std::string(what) + ", " + std::string(kPlaces[i]));
        picker.x = kTimeSettingPickerX[i];
        picker.y = y;
    }
}

}  // namespace vantora

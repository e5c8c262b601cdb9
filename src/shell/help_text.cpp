/*
 * Supplies the help screen's text as one string: a constant with the fixed topics, followed by a
 * paragraph on the keys that is built from the key table. The two parts are joined on the first
 * call to helpText and kept, so later calls return a view of the same characters without building
 * anything. A changed row in the key table therefore reaches the help screen with no edit here.
 */
#include "shell/help_text.hpp"

#include <string>

#include "shell/key_help.hpp"

namespace vantora {

namespace {

// Kept short enough that, in the small font, the last line stays well above
// the help screen's swipe stopper (help_screen.cpp); a test holds it to
// that. The Keys paragraph that ends it comes from the keys' table.
constexpr std::string_view kHelpText =
    "Vantora Workout Timer#"
    "----------------------------------#"
    "#"
    "Vantora Workout Timer calls out random workouts for heavy-bag and "
    "shadow-boxing training, round after round, while it keeps the time. It "
    "comes with more than 20 preset workouts, and you can adjust every one of "
    "them.#"
    "#"
    "Boxing Numbers - In most workouts the numbers one to four tell you how "
    "many punches of a standard sequence to throw: one is the jab; two is "
    "jab, cross; three is jab, cross, lead hook; four is jab, cross, lead "
    "hook, rear hook.#"
    "#"
    "Boxing Numbers, Second Set - The boxing combination drills count another "
    "way: each number from one to six is a single punch. One is the jab, two "
    "the cross, three the lead hook, four the rear hook, five the lead "
    "uppercut and six the rear uppercut.#"
    "#"
    "Main Screen - Tap the round length, the rest length, the rounds or the "
    "intensity to set the workout parameters. Tap the workout name to choose "
    "another workout. Every control also answers the keyboard (see Keys).#"
    "#"
    "Intensity - Sets the time you get for each action. The higher the "
    "intensity, the shorter that time and the faster the calls come.#"
    "#"
    "Reaction Time Drill - The editor has reaction time slots with delays of "
    "three to seven seconds. By default the drill sounds a beep every three "
    "to seven seconds, scaled by the intensity. Stay in your guard, light on "
    "your feet, and answer each beep at once with a punch, a kick or a "
    "slip.#"
    "#"
    "Settings - Switch each timer cue on or off, choose its sound, and set "
    "the two warning times and the interval of the repeating chime. Below "
    "them: the call shown on screen, a flash and a vibration at each cue, "
    "and a count of a few seconds before the first round to get ready.#"
    "#"
    "Edit - Set how often each shout is called in the current workout, from "
    "0 (never) to 9 (often), or restore the workout's defaults.#"
    "#"
    "Help - Shows this page.#"
    "#"
    "Share - Tell your friends about the app, visit its website or rate it "
    "in the store.#"
    "#"
    "Stats - Shows what you did in your last workout and in total: rounds, "
    "minutes, punches, kicks, elbows, knees, shoots, sprawls and the time "
    "of each exercise. The reset button clears them all.";

}  // namespace

// The result points into the static string below, so it stays valid after the call and a HelpPage
// can hold it as a bare view.
std::string_view helpText() {
    // The constant ends without a "#", so the first of the two here ends its last line and the
    // second leaves one empty line: "clears them all.", a gap, then "Keys - Tab, Shift+Tab: the
    // next or the previous control; ...". The constant is copied into a std::string first because
    // the joining with + starts from a string.
    static const std::string text = std::string(kHelpText) + "##Keys - " + keyHelpParagraph();
    // Were the string not static, this view would dangle as soon as the function returned.
    return text;
}

}  // namespace vantora

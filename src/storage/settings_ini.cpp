#include "storage/settings_ini.hpp"

#include <algorithm>
#include <span>

#include "base/sounds.hpp"
#include "base/time_setting.hpp"
#include "engine/settings_file.hpp"
#include "storage/settings_keys.hpp"
#include "storage/value_range.hpp"
#include "storage/workout_records.hpp"

namespace vantora {

namespace {

void writeFirstUse(platform::SettingsFile& ini, const SettingKey& k) {
    // A marker is no string key, so it takes the real branch and is stored as its number.
    if (k.isString())
        ini.writeString(k.section, k.key, k.firstUseText);
    else
        ini.writeReal(k.section, k.key, k.firstUseReal);
}

// A value outside what the key may hold (a hand-edited or damaged file) is
// read as the nearest one it may, or as its read default; what is read is
// what the app uses and the next write stores.
bool stored(const platform::SettingsFile& ini, const SettingKey& k) {
    return ini.document().get(k.section, k.key).has_value();
}

// Whether the file holds anything of the app's: a general key, a statistic
// or a workout record.
bool holdsAnything(const platform::SettingsFile& ini) {
    const auto any = [&ini](std::span<const SettingKey> keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&ini](const SettingKey& k) { return stored(ini, k); });
    };
    return any(generalKeys()) || any(statsKeys()) || anyWorkoutRecordStored(ini);
}

void readKey(platform::SettingsFile& ini, const SettingKey& k, AppState& st) {
    if (!k.isRead()) return;
    if (k.isString())
        st.*k.text = k.acceptedText(ini.readString(k.section, k.key, *k.readDefaultText));
    else
        st.*k.real =
            k.acceptedReal(readStoredReal(ini, k.section, k.key, *k.readDefaultReal, k.range));
}

void writeKey(platform::SettingsFile& ini, const SettingKey& k, const AppState& st) {
    // Markers bind to no member, so going on would apply a null member pointer to the state.
    if (!k.isRead()) return;
    if (k.isString())
        ini.writeString(k.section, k.key, st.*k.text);
    else
        ini.writeReal(k.section, k.key, st.*k.real);
}

void buildDisplayStrings(AppState& st) {
    st.varRoundLengthDisplay = timeSettingDisplay(roundLength(st));
    st.varRestLengthDisplay = timeSettingDisplay(restLength(st));
    st.varEndOfRoundLengthDisplay = timeSettingDisplay(endOfRoundWarningTime(st));
    st.varEndOfRestLengthDisplay = timeSettingDisplay(endOfRestWarningTime(st));
    st.varRepeatingChimeLengthDisplay = timeSettingDisplay(repeatingChimeInterval(st));
}

}  // namespace

void scrInitializeIni(Context& ctx) {
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    if (!ini.sectionExists(kFirstUseSection)) {
        // A file that lost its first section (damaged) but holds the app's
        // keys keeps them: only what it lacks gets its first-use value.
        const bool damaged = holdsAnything(ini);
        const auto fill = [&ini, damaged](std::span<const SettingKey> keys) {
            for (const SettingKey& k : keys) {
                if (!damaged || !stored(ini, k)) writeFirstUse(ini, k);
            }
        };
        fill(generalKeys());
        if (damaged)
            writeMissingDefaultWorkoutRecords(ctx);
        else
            writeAllDefaultWorkoutRecords(ctx);
        fill(statsKeys());
    }
    ini.close();
}

void scrReadIni(Context& ctx) {
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    for (const SettingKey& k : generalKeys()) readKey(ini, k, ctx.st);
    for (const SettingKey& k : statsKeys()) readKey(ini, k, ctx.st);
    ini.close();
    buildDisplayStrings(ctx.st);
    ctx.st.varCurrentRestTime = timeSettingSeconds(restLength(ctx.st));
    ctx.st.varCurrentRoundTime = timeSettingSeconds(roundLength(ctx.st));
    applyVolumes(ctx);
}

void scrWriteIni(Context& ctx) {
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    for (const SettingKey& k : generalKeys()) writeKey(ini, k, ctx.st);
    for (const SettingKey& k : statsKeys()) writeKey(ini, k, ctx.st);
    ini.close();
}

}  // namespace vantora

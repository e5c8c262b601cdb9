#include "storage/workout_records.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/table_index.hpp"
#include "engine/settings_file.hpp"
#include "shouts/shout_catalogue.hpp"
#include "shouts/workout_catalogue.hpp"
#include "storage/settings_keys.hpp"
#include "storage/value_range.hpp"

namespace vantora {

namespace {

constexpr std::string_view kRecordPrefix = "workoutdata";
constexpr std::string_view kNameKey = "workout_name";
// What a frequency missing from a record reads as: every shout, as often as
// it can be called.
constexpr double kMissingFrequency = 9;

// "workoutdata" and the id in decimal. Only a hand-edited file gives an id
// that is not a whole number; it gets the file's own text of that number, so
// that reading and writing it still agree on one section.
std::string recordSection(double workoutId) {
    constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
    const bool whole = std::isfinite(workoutId) && workoutId == std::floor(workoutId) &&
                       std::fabs(workoutId) < kWholeLimit;
    return std::string(kRecordPrefix) + (whole
                                             ? std::to_string(static_cast<std::int64_t>(workoutId))
                                             : platform::formatReal(workoutId));
}

// A whole id 0 … 23, or −1 for anything else.
int catalogueIndex(double workoutId) {
    const auto index = wholeIndexBelow(workoutId, workoutCatalogue().size());
    return index ? static_cast<int>(*index) : -1;
}

// The 68 keys of a record, always in this order: the name, then every
// frequency by ascending shout id.
void writeRecord(platform::SettingsFile& ini, const std::string& section, std::string_view name,
                 const std::vector<double>& frequencies) {
    ini.writeString(section, kNameKey, name);
    for (std::size_t i = 0; i < shoutCatalogue().size(); ++i) {
        const double f = i < frequencies.size() ? frequencies[i] : kMissingFrequency;
        ini.writeReal(section, shoutSettingsKey(i), f);
    }
}

}  // namespace

std::vector<double>& loadedFrequencies(AppState& st) {
    if (st.arrWorkoutData.empty()) st.arrWorkoutData.emplace_back();
    return st.arrWorkoutData.front();
}

void scrReadWorkoutData(Context& ctx, double workoutId) {
    const std::string section = recordSection(workoutId);
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    std::vector<double>& frequencies = loadedFrequencies(ctx.st);
    frequencies.assign(shoutCatalogue().size(), kMissingFrequency);
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        frequencies[i] =
            readStoredReal(ini, section, shoutSettingsKey(i), kMissingFrequency, kFrequencyRange);
    ini.close();
}

// The stored name is always the catalogue's (empty for an id that names no
// workout), whatever the record held before.
void scrWriteWorkoutData(Context& ctx, double workoutId) {
    const std::string section = recordSection(workoutId);
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    writeRecord(ini, section, workoutName(ctx.st, workoutId), loadedFrequencies(ctx.st));
    ini.close();
}

void scrDefaultWorkoutData(Context& ctx, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= workoutCatalogue().size()) return;
    writeRecord(ctx.sv.ini, recordSection(n), workoutCatalogue()[static_cast<std::size_t>(n)].name,
                defaultFrequencies(static_cast<std::size_t>(n)));
}

void writeAllDefaultWorkoutRecords(Context& ctx) {
    for (std::size_t n = 0; n < workoutCatalogue().size(); ++n)
        scrDefaultWorkoutData(ctx, static_cast<int>(n));
}

void writeMissingDefaultWorkoutRecords(Context& ctx) {
    for (std::size_t n = 0; n < workoutCatalogue().size(); ++n) {
        if (!ctx.sv.ini.sectionExists(recordSection(static_cast<double>(n))))
            scrDefaultWorkoutData(ctx, static_cast<int>(n));
    }
}

bool anyWorkoutRecordStored(const platform::SettingsFile& ini) {
    for (std::size_t n = 0; n < workoutCatalogue().size(); ++n) {
        if (ini.sectionExists(recordSection(static_cast<double>(n)))) return true;
    }
    return false;
}

// Does not reload arrWorkoutData: the editor reads the record again when it
// reopens, and Start rebuilds the pool from the file.
void restoreCurrentWorkoutDefaults(Context& ctx) {
    auto& ini = ctx.sv.ini;
    ini.open(kSettingsFileName);
    const int n = catalogueIndex(ctx.st.varWorkoutId);
    if (n >= 0) scrDefaultWorkoutData(ctx, n);
    ini.close();
}

}  // namespace vantora

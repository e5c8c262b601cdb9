#include "shouts/shout_catalogue.hpp"

#include <array>
#include <cctype>
#include <vector>

#include "base/table_index.hpp"
#include "shouts/shout_table.hpp"

namespace vantora {

namespace {

// "shout_" and the name in lower case, spaces and hyphens as "_".
std::string keyFromName(std::string_view name) {
    std::string key = "shout_";
    for (char c : name) {
        const bool gap = c == ' ' || c == '-';
        key += gap ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// The reaction-time shouts keep their parentheses out of the file: they are
// stored by their number of seconds ("Reaction Time (3 sec)" is
// shout_reaction_time_3).
std::string settingsKeyOf(std::string_view name) {
    constexpr std::string_view kReactionTime = "Reaction Time";
    constexpr std::string_view kOpen = " (";
    if (!name.starts_with(kReactionTime) || !name.substr(kReactionTime.size()).starts_with(kOpen))
        return keyFromName(name);
    std::string_view rest = name.substr(kReactionTime.size() + kOpen.size());
    return keyFromName(kReactionTime) + "_" + std::string(rest.substr(0, rest.find(' ')));
}

std::vector<std::string> buildSettingsKeys() {
    std::vector<std::string> keys;
    keys.reserve(kShouts.size());
    for (const ShoutDef& s : kShouts) keys.push_back(settingsKeyOf(s.name));
    return keys;
}

}  // namespace

std::span<const ShoutDef> shoutCatalogue() { return kShouts; }

const std::string& shoutSettingsKey(std::size_t shoutId) {
    static const std::vector<std::string> keys = buildSettingsKeys();
    static const std::string none;
    return shoutId < keys.size() ? keys[shoutId] : none;
}

// The table has one row per shout id and no more: an id that names no row
// (negative, fractional or beyond the catalogue) is dropped instead of
// growing or overrunning it.
void scrSetArrShout(Context& ctx, double shoutId, std::string_view name, std::string_view sound1,
                    double duration1, std::string_view sound2, double duration2) {
    const auto row = wholeIndexBelow(shoutId, kShouts.size());
    if (!row) return;
    auto& rows = ctx.st.arrShout;
    if (rows.size() <= *row) rows.resize(*row + 1);
    rows[*row] =
        ShoutRow{std::string(name), std::string(sound1), duration1, std::string(sound2), duration2};
}

const ShoutRow* shoutRow(const AppState& st, double shoutId) {
    if (!(shoutId >= 0 && shoutId < static_cast<double>(st.arrShout.size()))) return nullptr;
    return &st.arrShout[static_cast<std::size_t>(shoutId)];
}

void fillShoutCatalogue(Context& ctx) {
    for (std::size_t id = 0; id < kShouts.size(); ++id) {
        const ShoutDef& s = kShouts[id];
        scrSetArrShout(ctx, static_cast<double>(id), s.name, s.sound1, s.duration1, s.sound2,
                       s.duration2);
    }
    ctx.st.varShoutCount = static_cast<double>(kShouts.size());
}

}  // namespace vantora

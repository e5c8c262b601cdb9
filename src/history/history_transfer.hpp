// The History screen's Export, Share and Import: the training log (and the
// settings text beside it) handed to the user's files, and a log the user
// picks merged in, each said in a message: where the files went, how many
// workouts came in, or which line of the file is not a log's and why.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "base/context.hpp"
#include "history/history_csv.hpp"
#include "platform/user_files.hpp"

namespace vantora {

inline constexpr const char* kHistoryExportName = "vantora-history.csv";
inline constexpr const char* kSettingsExportName = "vantora-settings.ini";

// The log as a file, and the settings file's text as the app last stored it.
std::vector<platform::UserFile> exportedFiles(Context& ctx);
void exportHistory(Context& ctx);
void shareHistory(Context& ctx);
void importHistory(Context& ctx);
// A log's text merged into `log`: the workouts it does not hold yet are
// added (stored false when they could not be written, which the log says);
// a text that is no log is refused with its line and why, and nothing changes.
struct ImportCount {
    std::size_t added = 0;
    std::size_t known = 0;  // already in the log
    bool stored = true;
};
std::variant<ImportCount, HistoryRefusal> importLogText(TrainingLog& log, std::string_view text);

// What an import of `file` does and says (the picker's file, or a test's).
void importPicked(Context& ctx, const platform::UserFile& file);

}  // namespace vantora

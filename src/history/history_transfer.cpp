/*
 * Moves the training log between the app and the user's files. Export and Share hand out the same
 * pair of files, built by exportedFiles(). An import goes from the picker's callback to
 * importPicked(), which has importLogText() parse and merge the text and then words the outcome as
 * a message.
 */
#include "history/history_transfer.hpp"

#include <string>
#include <variant>

#include "engine/settings_file.hpp"
#include "history/history_csv.hpp"

namespace vantora {
std::vector<platform::UserFile> exportedFiles(Context& ctx) {
    // Without a history the export is still a log, with its header and no workouts.
    const std::string log = ctx.history ? historyText(ctx.history->rows()) : historyHeaderLine();
    return {{kHistoryExportName, log}, {kSettingsExportName, ctx.sv.ini.document().serialize()}};
}

void exportHistory(Context& ctx) {
    const platform::SaveResult result = ctx.sv.files.save(exportedFiles(ctx));
    ctx.sv.dialogs.message(result.saved
                               ? "Exported: " + result.words + "."
                               : "The history could not be exported: " + result.words + ".");
}

void shareHistory(Context& ctx) {
    ctx.sv.files.share(exportedFiles(ctx), [](bool) {});
}

void importHistory(Context& ctx) {
    // The callback holds ctx by reference, so the context must outlive the pick. When pick()
    // returns false, the user is told where to put the file instead.
    if (ctx.sv.files.pick(kHistoryExportName,
                          [&ctx](platform::UserFile file) { importPicked(ctx, file); }))
        return;
    const std::string folder = ctx.sv.files.pickFolder();
    ctx.sv.dialogs.message(folder.empty()
                               ? std::string("No file was picked.")
                               : std::string("To import a training log, put it in ") + folder +
                                     " as " + kHistoryExportName +
                                     ", or run vantora-workout-timer --import-history FILE.");
}

std::variant<ImportCount, HistoryRefusal> importLogText(TrainingLog& log, std::string_view text) {
    auto parsed = parseHistoryImport(text);
    // The whole text is parsed before the log is touched, so a bad line far down leaves no half
    // import.
    if (auto* refusal = std::get_if<HistoryRefusal>(&parsed)) return std::move(*refusal);
    const auto& imported = std::get<std::vector<HistoryRow>>(parsed);
    const std::vector<HistoryRow> added = rowsToAdd(log.rows(), imported);
    // With nothing new the file is not written and the import counts as stored. If 5 of 12
    // workouts read are new, added is 5 and known is 7.
    const bool stored = added.empty() || log.append(added);
    return ImportCount{added.size(), imported.size() - added.size(), stored};
}

void importPicked(Context& ctx, const platform::UserFile& file) {
    if (!ctx.history) return;
    const auto result = importLogText(*ctx.history, file.bytes);
    if (const auto* refusal = std::get_if<HistoryRefusal>(&result)) {
        ctx.sv.dialogs.message(file.name + ", line " + std::to_string(refusal->line) + ": " +
                               refusal->why + ". Nothing was imported.");
        return;
    }
    const ImportCount& count = std::get<ImportCount>(result);
    if (!count.stored) return;  // the log says why
    ctx.sv.dialogs.message("Imported " + workoutsText(count.added) + " from " + file.name + " (" +
                           std::to_string(count.known) + " already in the history).");
}

}  // namespace vantora

#include "history/history_transfer.hpp"

#include <string>
#include <variant>

#include "engine/settings_file.hpp"
#include "history/history_csv.hpp"

namespace vantora {
namespace {

std::string workouts(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " workout" : " workouts");
}

}  // namespace

std::vector<platform::UserFile> exportedFiles(Context& ctx) {
    std::string log = historyHeaderLine();
    if (ctx.history)
        for (const HistoryRow& row : ctx.history->rows()) log += historyLine(row);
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

void importPicked(Context& ctx, const platform::UserFile& file) {
    if (!ctx.history) return;
    const auto parsed = parseHistoryImport(file.bytes);
    if (const auto* refusal = std::get_if<HistoryRefusal>(&parsed)) {
        ctx.sv.dialogs.message(file.name + ", line " + std::to_string(refusal->line) + ": " +
                               refusal->why + ". Nothing was imported.");
        return;
    }
    const auto& imported = std::get<std::vector<HistoryRow>>(parsed);
    const std::vector<HistoryRow> added = rowsToAdd(ctx.history->rows(), imported);
    if (!added.empty() && !ctx.history->append(added)) return;  // the log says why
    ctx.sv.dialogs.message("Imported " + workouts(added.size()) + " from " + file.name + " (" +
                           std::to_string(imported.size() - added.size()) +
                           " already in the history).");
}

}  // namespace vantora

/*
 * Carries out one command on the stored data and turns its outcome into an exit status.
 * runDataCommand() sets up the training log on the settings folder and picks the work by the
 * command's kind. Files are read with readWhole() and written with writeWhole(), which print their
 * own failure, so a caller only has to return 1. The success line on out comes last, after the
 * result is stored.
 */
#include "host/data_commands.hpp"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <variant>

#include "engine/atomic_save.hpp"
#include "history/history_csv.hpp"
#include "history/history_log.hpp"
#include "history/history_transfer.hpp"
#include "storage/settings_import.hpp"
#include "storage/settings_keys.hpp"

namespace vantora::host {
namespace {

using Kind = DataCommand::Kind;

// The folder to save in: "a/b.csv" gives "a", "b.csv" gives ".", and "/b.csv" gives "/", where
// cutting at the slash would leave an empty path.
std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}
// The part after the last slash; a path that ends in a slash gives an empty name.
std::string nameOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// Writes `bytes` as `file`, whole or not at all.
bool writeWhole(platform::FileSystem& files, const std::string& file, const std::string& bytes,
                std::ostream& err) {
    // Names the step that failed, for the message; it is read only when the result is not 0.
    const char* step = nullptr;
    const int result = platform::saveAtomically(files, folderOf(file), nameOf(file), bytes, &step);
    if (result == 0) return true;
    err << file << ": " << std::strerror(-result) << " (" << step << "); nothing was written\n";
    return false;
}

bool readWhole(platform::FileSystem& files, const std::string& file, std::string& bytes,
               std::ostream& err) {
    if (const int result = files.readAll(file, bytes); result != 0) {
        err << file << ": " << std::strerror(-result) << "\n";
        return false;
    }
    return true;
}

int exportHistory(HistoryLog& log, platform::FileSystem& files, const std::string& file,
                  std::ostream& out, std::ostream& err) {
    if (!writeWhole(files, file, historyText(log.rows()), err)) return 1;
    out << "Exported " << workoutsText(log.rows().size()) << " to " << file << ".\n";
    return 0;
}

int importHistory(HistoryLog& log, platform::FileSystem& files, const std::string& file,
                  std::ostream& out, std::ostream& err) {
    std::string text;
    if (!readWhole(files, file, text, err)) return 1;
    const auto result = importLogText(log, text);
    if (const auto* refusal = std::get_if<HistoryRefusal>(&result)) {
        err << file << ", line " << refusal->line << ": " << refusal->why
            << ". Nothing was imported.\n";
        return 1;
    }
    const ImportCount& count = std::get<ImportCount>(result);
    // A log text that was accepted can still fail to be stored, so the counts are reported only
    // after this test.
    if (!count.stored) {
        err << "The training log in " << log.path()
            << " cannot be written. Nothing was imported.\n";
        return 1;
    }
    out << "Imported " << workoutsText(count.added) << " from " << file << " (" << count.known
        << (count.known == 1 ? " was" : " were") << " in the training log already).\n";
    return 0;
}

int importSettings(platform::FileSystem& files, const std::string& directory,
                   const std::string& file, std::ostream& out, std::ostream& err) {
    std::string text;
    if (!readWhole(files, file, text, err)) return 1;
    // The check comes before the folder is made or the file replaced, so a refused text leaves the
    // present settings as they are.
    if (const auto fault = settingsFileFault(text)) {
        err << file << ": " << *fault << ". The settings were not changed.\n";
        return 1;
    }
    // The target is written inside this folder, so a failure here ends the import before the write
    // is tried.
    if (const int made = files.makeDirectories(directory); made != 0) {
        err << directory << ": " << std::strerror(-made) << ". The settings were not changed.\n";
        return 1;
    }
    const std::string target = platform::joinPath(directory, kSettingsFileName);
    if (!writeWhole(files, target, text, err)) return 1;
    out << "The settings in " << target << " are now those of " << file << ".\n";
    return 0;
}

}  // namespace

int runDataCommand(const DataCommand& command, const std::string& directory,
                   platform::FileSystem& files, std::ostream& out, std::ostream& err) {
    platform::Log log(err);
    HistoryLog history(directory, files, log);
    switch (command.kind) {
        case Kind::ExportHistory: return exportHistory(history, files, command.file, out, err);
        case Kind::ImportHistory: return importHistory(history, files, command.file, out, err);
        case Kind::ExportSettings: {
            std::string text;
            const std::string source = platform::joinPath(directory, kSettingsFileName);
            // The || stops at a failed read, so the destination is not touched when the settings
            // could not be read.
            if (!readWhole(files, source, text, err) || !writeWhole(files, command.file, text, err))
                return 1;
            out << "Exported the settings to " << command.file << ".\n";
            return 0;
        }
        case Kind::ImportSettings: return importSettings(files, directory, command.file, out, err);
        case Kind::None: return 0;
    }
    // Reached only if kind holds a value outside the enumerators.
    return 0;
}

}  // namespace vantora::host

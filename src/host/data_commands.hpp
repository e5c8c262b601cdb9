// What the desktop's command line does with the app's data, without a
// window: the training log and the settings file written to a file of the
// user's, or read from one. An import of the log adds the workouts the log
// does not hold yet; a file that is no log, or no whole settings file, is
// refused with the line and why, and nothing kept changes.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/file_system.hpp"
#include "util/log.hpp"

namespace vantora::host {

struct DataCommand {
    enum class Kind { None, ExportHistory, ImportHistory, ExportSettings, ImportSettings };
    Kind kind = Kind::None;
    std::string file;
};

// The exit status: 0 done, 1 refused or failed (said on `err`); what was
// done is said on `out`.
int runDataCommand(const DataCommand& command, const std::string& settingsDirectory,
                   platform::FileSystem& files, std::ostream& out, std::ostream& err);

}  // namespace vantora::host

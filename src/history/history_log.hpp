// The training log on its file system: history.csv beside the settings file,
// read once, and only ever added to. A workout is one write of its line and
// an fsync, so a crash loses at most the line being written; a line torn by
// a crash is ended before the next line goes after it, so it stays in the
// file as a line every read skips, and every line before it is kept. A file
// of that name that is no log (another program's, or a header torn when the
// file was made) is moved aside to history.csv.damaged before a new log
// starts. A log that cannot be written is said once, and the app runs on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/history_row.hpp"
#include "base/training_log.hpp"
#include "platform/file_system.hpp"
#include "util/log.hpp"

namespace vantora {

class HistoryLog final : public TrainingLog {
public:
    static constexpr std::string_view kFileName = "history.csv";

    HistoryLog(std::string directory, platform::FileSystem& fs, platform::Log& log);

    // The workouts logged, oldest first (the file is read at the first call).
    const std::vector<HistoryRow>& rows() override;
    // Adds a workout at the end of the file; false when it could not be
    // stored (said once until a line is stored again). The row is kept in
    // memory either way, so the history shows it in this run.
    bool append(const HistoryRow& row) override;
    // Adds the lines of several workouts in one write (an import).
    bool append(const std::vector<HistoryRow>& rows) override;

    std::string path() const;

private:
    void load();
    int write(std::string_view bytes);
    bool moveAside();
    void sayFailed(int result, const char* step);

    std::string directory_;
    platform::FileSystem& fs_;
    platform::Log& log_;
    std::vector<HistoryRow> rows_;
    bool loaded_ = false;
    bool hasHeader_ = false;  // the file holds the header row
    bool endTorn_ = false;    // the file ends in a torn line, to be ended first
    bool noLog_ = false;      // the file is there but holds no log's header
    bool failing_ = false;
};

}  // namespace vantora

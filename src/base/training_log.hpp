// The training log as the app's screens and routines reach it through the
// context: the workouts logged, and adding one (history/history_log.hpp is
// the log on a file system).
#pragma once

#include <vector>

#include "base/history_row.hpp"

namespace vantora {

class TrainingLog {
public:
    virtual ~TrainingLog() = default;
    // The workouts logged, oldest first.
    virtual const std::vector<HistoryRow>& rows() = 0;
    // False when they could not be stored (they show in this run even so).
    virtual bool append(const HistoryRow& row) = 0;
    virtual bool append(const std::vector<HistoryRow>& rows) = 0;
};

}  // namespace vantora

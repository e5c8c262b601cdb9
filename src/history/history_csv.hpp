// The training log as text: a header row naming the columns, then one line
// a workout (UTF-8, fields quoted as RFC 4180 says, lines ended by CR LF).
// Reading the app's own log is forgiving: a last line without its line end
// was torn by a crash while it was written and is kept aside, a damaged
// line is skipped. Reading a file to import is strict: the first fault
// refuses the whole file, naming its line and why.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/history_row.hpp"

namespace vantora {

inline constexpr std::size_t kLongestHistoryLine = 4096;     // bytes, its line end included
inline constexpr std::size_t kMostHistoryLines = 1'000'000;  // the header included

// The header row and a workout's line, each with its line end.
std::string historyHeaderLine();
std::string historyLine(const HistoryRow& row);
// A whole log of `rows`: the header, then a line each.
std::string historyText(std::span<const HistoryRow> rows);
// "1 workout", "3 workouts".
std::string workoutsText(std::size_t count);

struct HistoryRead {
    std::vector<HistoryRow> rows;
    std::string tornTail;          // the bytes after the last line end, when any
    std::size_t skippedLines = 0;  // lines that were no workout
    bool noHeader = false;         // the text is not a log (it is left alone)
};
HistoryRead readHistoryLog(std::string_view text);

struct HistoryRefusal {
    std::size_t line = 0;  // 1 for the header
    std::string why;
};
// The rows of a file to import, or why it is no log.
std::variant<std::vector<HistoryRow>, HistoryRefusal> parseHistoryImport(std::string_view text);

// The rows of `imported` that `kept` does not already hold (the same start
// and workout), each once, in the imported order.
std::vector<HistoryRow> rowsToAdd(const std::vector<HistoryRow>& kept,
                                  const std::vector<HistoryRow>& imported);

}  // namespace vantora

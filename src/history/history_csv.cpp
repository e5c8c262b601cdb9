/*
 * Writes workouts as CSV lines and reads them back through one shared path: a record reader splits
 * the text, the header is mapped to column positions, and each later record is checked and turned
 * into a row. The log's reader and the import differ only in what they do when a step fails. Both
 * must read the header first, since every row is looked up through its column positions. Reasons
 * for a failure travel as strings in a variant or an optional, and the import adds the line number
 * to them.
 */
#include "history/history_csv.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "history/history_dates.hpp"
#include "util/ini_document.hpp"
#include "util/plain_text.hpp"

namespace vantora {
namespace {

// These come first in the column order and the logged quantities follow. The constants below index
// this array, so both must change together.
constexpr std::array<std::string_view, 4> kOwnColumns{"start", "seconds", "rounds", "workout"};
constexpr std::size_t kStart = 0, kSeconds = 1, kRounds = 2, kWorkout = 3;
// The longest workout a line may claim: more than any counter could add up.
constexpr double kMostWorkoutSeconds = kMostMinutes * 60;

// One record of the text: its fields, the line it begins on, its bytes.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0;
    std::size_t bytes = 0;
    // Stays false when the text stops first; the log's reader takes such a record for a torn tail.
    bool ended = false;  // its line end was there
};

// Splits the text into records as RFC 4180 reads them: a quoted field may
// hold commas, line ends and doubled quotes. A record reads to its line end
// (CR LF or LF) outside quotes.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}
    bool done() const { return at_ >= text_.size(); }
    std::size_t position() const { return at_; }
    Record next();

private:
    void field(Record& record);
    // A CR counts only with an LF right after it; a lone CR is an ordinary character of the field.
    bool lineEndAt(std::size_t i) const {
        return text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n';
    }
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

Record RecordReader::next() {
    Record record;
    // Taken before the fields are read, as a quoted field with line ends moves line_ on.
    record.line = line_;
    const std::size_t begin = at_;
    for (;;) {
        field(record);
        if (at_ >= text_.size()) break;
        if (text_[at_] == ',') {
            ++at_;
            // A comma always promises another field, so "a," gives "a" and an empty one, even at
            // the end of the text.
            continue;
        }
        // A line end: LF, or CR LF (a CR at the very end was torn from its LF).
        at_ += text_[at_] == '\r' ? 2 : 1;
        record.ended = true;
        ++line_;
        break;
    }
    record.bytes = at_ - begin;
    return record;
}

// Reads one field and stops on the comma or line end after it, which next() consumes. It adds
// exactly one field, empty if nothing stands there.
void RecordReader::field(Record& record) {
    std::string value;
    if (at_ < text_.size() && text_[at_] == '"') {
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            // The doubled quote must be tested before the single one, which would otherwise close
            // the field: "a""b" in quotes is read as a"b. A quote that is never closed takes in
            // the rest of the text, so the record has no line end.
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                value += '"';
                ++at_;
            } else if (c == '"') {
                ++at_;
                break;
            } else {
                if (c == '\n') ++line_;
                value += c;
            }
        }
    }
    // Reads an unquoted field, and also whatever follows a closing quote, which is joined to the
    // value: "ab"c becomes abc.
    while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n' && !lineEndAt(at_))
        value += text_[at_++];
    record.fields.push_back(std::move(value));
}

// The inverse of RecordReader::field: a value with a comma, quote or line-end character is wrapped
// and its quotes doubled, so a "b" is written as "a ""b""". Spaces at either end are wrapped too,
// though field() would keep them without it.
std::string quoted(std::string_view field) {
    const bool plain = field.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (field.empty() || (field.front() != ' ' && field.back() != ' '));
    if (plain) return std::string(field);
    std::string out = "\"";
    for (const char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// "\"name\" what", built by appending (GCC 12 warns, wrongly, on chains of +).
std::string about(std::string_view name, std::string_view what) {
    std::string text;
    text.reserve(name.size() + what.size() + 3);
    text.append("\"").append(name).append("\" ").append(what);
    return text;
}

// Where each column of the log stands in a header; why it is no log's
// header when it is not.
struct Columns {
    std::array<std::optional<std::size_t>, kHistoryColumns> at{};
    std::size_t count = 0;
};

// Columns may stand in any order. The four own columns are required, while a logged quantity may
// be absent and then has no position in the result. An unknown or repeated name refuses the
// header.
std::variant<Columns, std::string> columnsOf(const Record& header) {
    Columns columns;
    columns.count = header.fields.size();
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        std::size_t column = 0;
        while (column < kHistoryColumns && historyColumnName(column) != header.fields[i]) ++column;
        if (column == kHistoryColumns)
            return "the column " + about(header.fields[i], "is no column of the log");
        if (columns.at[column]) return "the column " + about(header.fields[i], "stands twice");
        columns.at[column] = i;
    }
    for (std::size_t column = 0; column < kOwnColumns.size(); ++column)
        if (!columns.at[column]) return "the column " + about(kOwnColumns[column], "is missing");
    return columns;
}

// A count of the line: a number from 0 to `most`; why not, when it is not.
std::variant<double, std::string> countOf(std::string_view text, std::string_view name,
                                          double most) {
    const std::optional<double> value = platform::parseReal(text);
    if (!value) return about(name, "is no number");
    if (*value < 0) return about(name, "is negative");
    if (*value > most) return about(name, "is more than a workout can hold");
    return *value;
}

// Returns the reason for a failure, or nothing when all is well. Without the column, or on a
// failure, `into` keeps the value it had.
std::optional<std::string> readCount(const Record& record, const Columns& columns,
                                     std::size_t column, double most, double& into) {
    if (!columns.at[column]) return std::nullopt;  // an older log without it: 0
    const auto count = countOf(record.fields[*columns.at[column]], historyColumnName(column), most);
    if (const auto* why = std::get_if<std::string>(&count)) return *why;
    into = std::get<double>(count);
    return std::nullopt;
}

// The workout of a record, or why it is none.
std::variant<HistoryRow, std::string> rowOf(const Record& record, const Columns& columns) {
    // The length counts the record's line end and its quotes, not just the values.
    if (record.bytes > kLongestHistoryLine) return std::string("the line is longer than 4 KB");
    // This must come before any field is looked up: the positions in `columns` came from the
    // header, and only an equal number of fields keeps them in range.
    if (record.fields.size() != columns.count)
        return std::string("the line has another number of fields than the header");
    HistoryRow row;
    row.start = record.fields[*columns.at[kStart]];
    row.workout = record.fields[*columns.at[kWorkout]];
    if (!parseStart(row.start)) return about(row.start, "is no date and time of the log");
    if (!platform::isPlainText(row.workout)) return std::string("the workout's name is no text");
    for (std::size_t i = 0; i < kLoggedQuantities; ++i)
        if (auto why = readCount(record, columns, kOwnColumns.size() + i, loggedQuantity(i).most,
                                 row.amounts[i]))
            return *why;
    if (auto why = readCount(record, columns, kSeconds, kMostWorkoutSeconds, row.seconds))
        return *why;
    if (auto why = readCount(record, columns, kRounds, kMostCount, row.rounds)) return *why;
    return row;
}

}  // namespace

// Gives the header's order: 0 to 3 are the own columns, and 4 is the first logged quantity. The
// column must be below kHistoryColumns.
std::string_view historyColumnName(std::size_t column) {
    return column < kOwnColumns.size() ? kOwnColumns[column]
                                       : loggedQuantity(column - kOwnColumns.size()).name;
}

std::string historyHeaderLine() {
    std::string line;
    for (std::size_t column = 0; column < kHistoryColumns; ++column)
        line.append(column ? "," : "").append(historyColumnName(column));
    return line.append("\r\n");
}

// The values must follow the order of historyColumnName, since the header written by
// historyHeaderLine is what gives them their meaning when read.
std::string historyLine(const HistoryRow& row) {
    std::string line = quoted(row.start) + ',' + platform::formatReal(row.seconds) + ',' +
                       platform::formatReal(row.rounds) + ',' + quoted(row.workout);
    for (const double amount : row.amounts) line += ',' + platform::formatReal(amount);
    return line + "\r\n";
}

std::string historyText(std::span<const HistoryRow> rows) {
    std::string text = historyHeaderLine();
    for (const HistoryRow& row : rows) text += historyLine(row);
    return text;
}

std::string workoutsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " workout" : " workouts");
}

HistoryRead readHistoryLog(std::string_view text) {
    HistoryRead read;
    RecordReader reader(text);
    const Record header = reader.next();
    const auto columns = columnsOf(header);
    // A header without its line end is refused here even when its names are right. An empty text
    // gives neither rows nor noHeader, so a new log can be told from a foreign file.
    if (!header.ended || !std::holds_alternative<Columns>(columns)) {
        read.noHeader = !text.empty();
        return read;
    }
    while (!reader.done()) {
        // The position is taken before reading so that a torn record is kept byte for byte, quotes
        // included, rather than as parsed fields.
        const std::size_t begin = reader.position();
        Record record = reader.next();
        if (!record.ended) {
            read.tornTail = std::string(text.substr(begin));
            break;
        }
        auto row = rowOf(record, std::get<Columns>(columns));
        if (auto* kept = std::get_if<HistoryRow>(&row))
            read.rows.push_back(std::move(*kept));
        else
            ++read.skippedLines;
    }
    return read;
}

// Unlike the log's reader, this accepts a last line without its line end, and also a header alone,
// which gives no rows.
std::variant<std::vector<HistoryRow>, HistoryRefusal> parseHistoryImport(std::string_view text) {
    RecordReader reader(text);
    const Record header = reader.next();
    const auto columns = columnsOf(header);
    if (const auto* why = std::get_if<std::string>(&columns))
        return HistoryRefusal{1, "it is no training log: " + *why};
    std::vector<HistoryRow> rows;
    while (!reader.done()) {
        const Record record = reader.next();
        if (record.line > kMostHistoryLines)
            return HistoryRefusal{record.line, "the file has more than a million lines"};
        // Passed over before rowOf, which would refuse it for its number of fields.
        if (record.fields.size() == 1 && record.fields[0].empty()) continue;  // an empty line
        auto row = rowOf(record, std::get<Columns>(columns));
        if (const auto* why = std::get_if<std::string>(&row))
            return HistoryRefusal{record.line, *why};
        rows.push_back(std::move(std::get<HistoryRow>(row)));
    }
    return rows;
}

std::vector<HistoryRow> rowsToAdd(const std::vector<HistoryRow>& kept,
                                  const std::vector<HistoryRow>& imported) {
    // The views point into the strings of `kept` and `imported`, so neither may change while the
    // set is in use; `added` holds copies.
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const HistoryRow& row : kept) seen.emplace(row.start, row.workout);
    std::vector<HistoryRow> added;
    for (const HistoryRow& row : imported)
        if (seen.emplace(row.start, row.workout).second) added.push_back(row);
    return added;
}

}  // namespace vantora

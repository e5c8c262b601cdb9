// The training log as text: what is written reads back the same, a torn last
// line and damaged lines are left out of the app's own log, and a file to
// import is refused at its first fault, naming the line and why.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "history/history_csv.hpp"
#include "history/history_dates.hpp"

namespace vantora {
namespace {

// Amount i is i + 0.5, so the columns hold 0.5, 1.5, 2.5 and so on: two columns swapped on the way
// out or in make the rows unequal. Halves are exact in binary, which lets the tests compare with
// == after a trip through text.
HistoryRow row(std::string start, std::string workout, double seconds = 600, double rounds = 3) {
    HistoryRow r;
    r.start = std::move(start);
    r.workout = std::move(workout);
    r.seconds = seconds;
    r.rounds = rounds;
    for (std::size_t i = 0; i < kLoggedQuantities; ++i) r.amounts[i] = static_cast<double>(i) + 0.5;
    return r;
}

std::string logOf(const std::vector<HistoryRow>& rows) { return historyText(rows); }

// The order matters to the tests below as well: with() picks a field by its place here, counted
// from 0, so 3 is the workout and 6 is Elbows.
TEST(HistoryLog, TheHeaderNamesEveryColumnFromTheStatisticsTable) {
    EXPECT_EQ(historyHeaderLine(),
              "start,seconds,rounds,workout,Punches,Kicks,Elbows,Knees,JumpingJacksTime,"
              "CrunchesTime,PlankTime,PushUpsTime,JumpingSquatsTime,SideBridgeTime,LegRaisesTime,"
              "LungesTime,Shoots,Sprawls\r\n");
}

TEST(HistoryLog, WhatIsWrittenReadsBackTheSame) {
    // Between them the names hold commas, double quotes, a '#', spaces at both ends and letters
    // beyond ASCII; the starts have offsets ahead of and behind UTC, one of them in 45 minutes,
    // and a plain Z.
    const std::vector<HistoryRow> rows{
        row("2027-01-02T06:30:05+01:00", "Mixed Martial Arts and#Exercises"),
        row("2027-01-02T18:00:00-03:30", "Punching Combinations, Movement#and Punches", 12.25, 1),
        row("2027-01-03T07:00:00Z", "A \"quoted\" name, with commas", 0, 0),
        row("2027-01-04T07:00:00+05:45", " Ünïcödé ", 59.999, 2),
    };
    const std::string text = logOf(rows);
    // A name with a comma must be quoted or it would split into two fields; a quote inside a
    // quoted name is doubled.
    EXPECT_NE(text.find("\"Punching Combinations, Movement#and Punches\""), std::string::npos);
    EXPECT_NE(text.find("\"A \"\"quoted\"\" name, with commas\""), std::string::npos);
    const HistoryRead read = readHistoryLog(text);
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(read.tornTail, "");
    EXPECT_EQ(read.skippedLines, 0u);
    // The strict reader for imports must accept what the app itself writes, or an exported log
    // could not be brought back in.
    const auto imported = parseHistoryImport(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<HistoryRow>>(imported));
    EXPECT_EQ(std::get<std::vector<HistoryRow>>(imported), rows);
}

TEST(HistoryLog, ATornLastLineIsKeptAsideAndEveryEarlierRowStays) {
    const std::vector<HistoryRow> rows{row("2027-01-02T06:30:05+01:00", "A"),
                                       row("2027-01-03T06:30:05+01:00", "B")};
    const std::string whole = historyLine(row("2027-01-04T06:30:05+01:00", "C"));
    // The cuts leave one byte, half the line, and all but the final '\n'. In the last case every
    // field and the '\r' are there, yet the line still counts as torn: only the '\n' completes it.
    for (const std::size_t cut : {std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
        const std::string torn = whole.substr(0, cut);
        const HistoryRead read = readHistoryLog(logOf(rows) + torn);
        EXPECT_EQ(read.rows, rows) << "cut at " << cut;
        EXPECT_EQ(read.tornTail, torn);
    }
}

TEST(HistoryLog, TheOwnLogSkipsDamagedLinesAndReadsOlderColumns) {
    const std::string text =
        "start,seconds,rounds,workout,Punches\n"
        "2027-01-02T06:30:05+01:00,60,1,A,12\n"
        "garbage\xff\n"
        "2027-13-02T06:30:05+01:00,60,1,B,12\n"
        "2027-01-03T06:30:05+01:00,-5,1,C,12\n"
        "2027-01-04T06:30:05+01:00,90,2,D,7\n";
    const HistoryRead read = readHistoryLog(text);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].workout, "A");
    EXPECT_EQ(read.rows[1].amounts[0], 7);  // Punches
    EXPECT_EQ(read.rows[1].amounts[1], 0);  // Kicks: no column in this log
    EXPECT_EQ(read.skippedLines, 3u);
    EXPECT_TRUE(readHistoryLog("not a log at all\n").noHeader);
    // An empty text is a log with nothing in it yet, not a foreign file, so it must not raise
    // noHeader as the line above does.
    EXPECT_FALSE(readHistoryLog("").noHeader);
}

struct BadImport {
    const char* what;
    std::string text;
    std::size_t line;
    const char* why;  // a part of the message
};

std::string header() { return historyHeaderLine(); }
std::string good() { return historyLine(row("2027-01-02T06:30:05+01:00", "A")); }
// Gives a good line with one field replaced. The value goes in raw, without quoting, so a test can
// place text that historyLine() might never write. The column must be one the line has, as nothing
// checks it.
std::string with(std::size_t column, std::string value) {
    HistoryRow r = row("2027-01-02T06:30:05+01:00", "A");
    std::string line = historyLine(r);
    std::vector<std::string> fields;
    std::size_t at = 0;
    // Splitting at '\r' as well as ',' closes the last field; the '\n' left over holds neither,
    // which ends the loop. Quotes are not understood here, so the row's own fields must have no
    // commas.
    for (std::size_t next; (next = line.find_first_of(",\r", at)) != std::string::npos;
         at = next + 1)
        fields.push_back(line.substr(at, next - at));
    fields[column] = std::move(value);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out.append(i ? "," : "").append(fields[i]);
    return out.append("\r\n");
}

TEST(HistoryImport, AFileThatIsNoLogIsRefusedAtItsLineWithWhy) {
    const std::vector<BadImport> cases{
        {"an empty file", "", 1, "no training log"},
        {"another file's header", "name,value\r\nA,1\r\n", 1, "is no column of the log"},
        {"a column twice", "start,start,seconds,rounds,workout\r\n", 1, "stands twice"},
        {"a column missing", "start,seconds,workout\r\n", 1, "\"rounds\" is missing"},
        {"a day that is none", header() + good() + with(0, "2027-02-30T06:30:05+01:00"), 3,
         "no date and time"},
        {"a date without its offset", header() + with(0, "2027-01-02T06:30:05"), 2,
         "no date and time"},
        {"a negative count", header() + good() + good() + with(6, "-1"), 4,
         "\"Elbows\" is negative"},
        {"seconds that are no number", header() + with(1, "ten"), 2, "\"seconds\" is no number"},
        {"a count no workout reaches", header() + with(2, "1e300"), 2,
         "more than a workout can hold"},
        {"a field too many", header() + good().substr(0, good().size() - 2) + ",1\r\n", 2,
         "another number of fields"},
        {"a name that is no text", header() + with(3, "bad\x01name"), 2, "no text"},
        {"a line longer than 4 KB", header() + with(3, std::string(4100, 'x')), 2,
         "longer than 4 KB"},
    };
    for (const BadImport& c : cases) {
        const auto result = parseHistoryImport(c.text);
        ASSERT_TRUE(std::holds_alternative<HistoryRefusal>(result)) << c.what;
        const HistoryRefusal& refusal = std::get<HistoryRefusal>(result);
        EXPECT_EQ(refusal.line, c.line) << c.what;
        EXPECT_NE(refusal.why.find(c.why), std::string::npos) << c.what << ": " << refusal.why;
    }
}

TEST(HistoryImport, MoreThanAMillionLinesIsRefused) {
    std::string text = header();
    text.append(kMostHistoryLines, '\n');
    const auto result = parseHistoryImport(text);
    ASSERT_TRUE(std::holds_alternative<HistoryRefusal>(result));
    EXPECT_EQ(std::get<HistoryRefusal>(result).line, kMostHistoryLines + 1);
    text.pop_back();
    EXPECT_TRUE(std::holds_alternative<std::vector<HistoryRow>>(parseHistoryImport(text)));
}

TEST(HistoryImport, RowsAlreadyKeptAreNotAddedTwice) {
    const std::vector<HistoryRow> kept{row("2027-01-02T06:30:05+01:00", "A"),
                                       row("2027-01-03T06:30:05+01:00", "B")};
    // A row is known by its start and workout together. The first has A's start and name but other
    // figures, and still counts as kept; the second shares only the start, so it is added; C comes
    // twice within the import and is added once.
    const std::vector<HistoryRow> imported{
        row("2027-01-02T06:30:05+01:00", "A", 1, 1), row("2027-01-02T06:30:05+01:00", "B"),
        row("2027-01-05T06:30:05+01:00", "C"), row("2027-01-05T06:30:05+01:00", "C")};
    const std::vector<HistoryRow> added = rowsToAdd(kept, imported);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].workout, "B");
    EXPECT_EQ(added[1].start, "2027-01-05T06:30:05+01:00");
}

struct StartCase {
    const char* text;
    bool valid;
};

TEST(HistoryDates, OnlyRealDaysAndTimesWithAnOffsetAreStarts) {
    const std::vector<StartCase> cases{
        {"2027-01-02T06:30:05+01:00", true},  {"2024-02-29T23:59:59-09:30", true},
        {"2027-01-02T00:00:00Z", true},       {"2023-02-29T12:00:00+00:00", false},
        {"2027-01-02T24:00:00+00:00", false}, {"2027-01-02T06:60:00+00:00", false},
        {"2027-01-02T06:30:05+19:00", false}, {"2027-01-02T06:30:05+01:00x", false},
        {"1969-12-31T23:59:59+00:00", false}, {"2027-1-02T06:30:05+01:00", false},
        {"2027-01-02 06:30:05+01:00", false}, {"", false},
    };
    for (const StartCase& c : cases) {
        const auto start = parseStart(c.text);
        EXPECT_EQ(start.has_value(), c.valid) << c.text;
        // A start written with Z is checked for being accepted but not for its text coming back.
        // Testing start first also keeps back() from the empty text, which is refused and has no
        // last character.
        if (start && std::string_view(c.text).back() != 'Z') {
            EXPECT_EQ(formatStart(*start), c.text);
        }
    }
}

TEST(HistoryDates, DayNumbersFollowTheCalendar) {
    EXPECT_EQ(dayNumber(1970, 1, 1), 0);
    // 30 years of 365 days are 10950, the leap days from 1972 to 1996 add 7, and January and
    // February 2000 add 31 + 29: 11017. It holds only if 2000 is taken as a leap year.
    EXPECT_EQ(dayNumber(2000, 3, 1), 11017);
    EXPECT_EQ(dayNumber(2027, 1, 1) - dayNumber(2026, 12, 31), 1);
    // The range runs past the year 2500, so it crosses 2100, a century year without a leap day.
    // Steps of 37 days keep it quick while landing on varying days of the month.
    for (std::int64_t day = 0; day < 200'000; day += 37) {
        const CivilDate d = civilDate(day);
        ASSERT_EQ(dayNumber(d.year, d.month, d.day), day);
    }
    // The Monday lies six days back, in another month and year, so the week must be found from the
    // day number and not within the month.
    EXPECT_EQ(weekStart(dayNumber(2027, 1, 3)), dayNumber(2026, 12, 28));  // a Sunday's Monday
    EXPECT_EQ(weekStart(dayNumber(2026, 12, 28)), dayNumber(2026, 12, 28));
}

}  // namespace
}  // namespace vantora

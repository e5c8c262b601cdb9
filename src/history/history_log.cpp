/*
 * Keeps the workouts in memory and writes every addition to the end of the log's file. The first
 * rows() or append() reads the file through load(), which also notes its state in flags: a header
 * present, a torn end, or no log at all. append() turns the flags into the bytes that must go
 * first, write() brings them to disk and sets a flag when it stops part way, and sayFailed()
 * reports it.
 */
#include "history/history_log.hpp"

#include <cerrno>
#include <cstring>

#include "engine/atomic_save.hpp"
#include "history/history_csv.hpp"

namespace vantora {

using platform::LogLevel;

HistoryLog::HistoryLog(std::string directory, platform::FileSystem& fs, platform::Log& log)
    : directory_(std::move(directory)), fs_(fs), log_(log) {}

std::string HistoryLog::path() const { return platform::joinPath(directory_, kFileName); }

const std::vector<HistoryRow>& HistoryLog::rows() {
    load();
    return rows_;
}

void HistoryLog::load() {
    if (loaded_) return;
    // Set before the read, so a file that cannot be read is reported once and not tried again at
    // each call; the History chart calls rows() on every frame.
    loaded_ = true;
    std::string text;
    const int result = fs_.readAll(path(), text);
    if (result == -ENOENT) return;
    if (result != 0) {
        log_.write(LogLevel::Warning,
                   path() + ": " + std::strerror(-result) + "; the history starts empty");
        return;
    }
    HistoryRead read = readHistoryLog(text);
    rows_ = std::move(read.rows);
    noLog_ = read.noHeader;
    // An empty file counts as having no header, so the next append writes one; the test also keeps
    // text.back() below from running on an empty string.
    hasHeader_ = !read.noHeader && !text.empty();
    endTorn_ = hasHeader_ && text.back() != '\n';
    if (!read.tornTail.empty())
        log_.write(LogLevel::Warning, path() + ": its last line was torn when it was written (" +
                                          std::to_string(read.tornTail.size()) +
                                          " bytes); it is kept, and left out of the history");
    if (read.noHeader)
        log_.write(LogLevel::Warning,
                   path() + " is no training log; it is moved aside when a workout is logged");
}

bool HistoryLog::moveAside() {
    const std::string aside = path() + ".damaged";
    // A file that has gone in the meantime (ENOENT) leaves the name free just as well. Any other
    // failure ends the append before a byte goes into the foreign file.
    if (const int result = fs_.rename(path(), aside); result != 0 && result != -ENOENT) {
        sayFailed(result, "rename");
        return false;
    }
    log_.write(LogLevel::Warning, path() + " was no training log: it is kept as " + aside);
    noLog_ = hasHeader_ = endTorn_ = false;
    return true;
}

bool HistoryLog::append(const HistoryRow& row) { return append(std::vector<HistoryRow>{row}); }

bool HistoryLog::append(const std::vector<HistoryRow>& rows) {
    load();
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    if (noLog_ && !moveAside()) return false;
    std::string bytes = endTorn_ ? "\r\n" : "";
    if (!hasHeader_) bytes += historyHeaderLine();
    for (const HistoryRow& row : rows) bytes += historyLine(row);
    if (const int result = write(bytes); result != 0) return false;
    endTorn_ = false;
    hasHeader_ = true;
    if (failing_) {
        failing_ = false;
        log_.forget(path());
        log_.write(LogLevel::Info, "the history is stored again in " + path());
    }
    return true;
}

// One write of the whole bytes, synced; a file made new has its name synced
// into its folder too.
int HistoryLog::write(std::string_view bytes) {
    const bool isNew = !hasHeader_ && !endTorn_;
    const char* step = "mkdir";
    int result = fs_.makeDirectories(directory_);
    int fd = -1;
    if (result == 0) {
        step = "open";
        fd = result = fs_.openForAppend(path());
    }
    std::size_t done = 0;
    while (result >= 0 && done < bytes.size()) {
        step = "write";
        const ssize_t count = fs_.write(fd, bytes.data() + done, bytes.size() - done);
        // A write that takes no bytes becomes an I/O error, or the loop would never end; a short
        // count just goes round again with the rest.
        result = count <= 0 ? (count < 0 ? static_cast<int>(count) : -EIO) : 0;
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // Part of the bytes went in: the file now ends in a torn line, or is a
    // torn header and no log.
    if (result < 0 && done > 0) (hasHeader_ ? endTorn_ : noLog_) = true;
    if (result >= 0) step = "fsync", result = fs_.fsync(fd);
    // The file is closed after a failure too, but then the earlier error is the one reported.
    if (fd >= 0 && fs_.close(fd) != 0 && result >= 0) step = "close", result = -EIO;
    if (result >= 0 && isNew) {
        const int synced = fs_.fsyncDirectory(directory_);
        // These two codes are taken as a file system that cannot sync a folder, not as a failed
        // append.
        if (synced != 0 && synced != -EINVAL && synced != -ENOTSUP)
            step = "fsync-dir", result = synced;
    }
    if (result < 0) sayFailed(result, step);
    return result < 0 ? result : 0;
}

void HistoryLog::sayFailed(int result, const char* step) {
    failing_ = true;
    const std::string detail = path() + ", " + step + ": " + std::strerror(-result);
    const std::string why =
        result == -ENOSPC || result == -EDQUOT ? "the disk is full" : std::strerror(-result);
    log_.problem(LogLevel::Error, path(),
                 "The workout cannot be added to the training history (" + why +
                     "). It shows in the history until the app ends.",
                 detail);
}

}  // namespace vantora

// The INI service: one document in memory, stored whole when it changed,
// read again when the file on disk changed.
#include "engine/settings_file.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "util/log.hpp"

namespace vantora::platform {

SettingsFile::SettingsFile(std::string directory, FileSystem& fs, Log& log)
    : directory_(std::move(directory)), fs_(fs), log_(log) {}

std::string SettingsFile::path() const { return joinPath(directory_, name_); }

// A file that could not be looked at is never taken for the same one.
bool SettingsFile::Look::sameFileAs(const Look& other) const {
    if (result != other.result) return false;
    if (result == -ENOENT) return true;
    return result == 0 && stamp == other.stamp;
}

SettingsFile::Look SettingsFile::look() const {
    Look now;
    now.result = fs_.stamp(path(), now.stamp);
    return now;
}

void SettingsFile::open(std::string_view fileName) {
    if (loaded_ && fileName == name_) {
        // Once unreadable, the file is left alone for the rest of the run.
        if (readOnly_) return;
        if (const Look now = look(); !now.sameFileAs(seen_)) reread(now);
        return;
    }
    if (loaded_) close();  // what is pending belongs to the previous file
    name_ = fileName;
    load();
}

void SettingsFile::load() {
    // A save cut short (a crash, a power cut) may have left its temporary
    // file; the file itself is whole, so the leftover only goes.
    fs_.unlink(path() + ".tmp");
    loaded_ = true;
    dirty_ = false;
    failing_ = false;
    readOnly_ = false;
    seen_ = Look{};
    doc_ = IniDocument{};
    pending_.clear();
    pendingSet_.clear();
    reread(look());
}

// The stamp comes from before the read, so a change made during the read
// shows at the next open.
void SettingsFile::reread(const Look& now) {
    std::string bytes;
    const int result = fs_.readAll(path(), bytes);
    if (result == -ENOENT && seen_.result == 0) {
        // Removed from outside while the app runs: reading nothing would lose
        // every statistic and workout record at the next store, and the next
        // start would take the file for a first use. What memory holds is
        // stored whole again instead.
        seen_ = now;
        dirty_ = true;
        return;
    }
    if (result == 0 || result == -ENOENT) {
        IniDocument fresh = result == 0 ? IniDocument::parse(bytes) : IniDocument{};
        for (const auto& [section, key] : pending_)
            if (const auto value = doc_.get(section, key)) fresh.set(section, key, *value);
        doc_ = std::move(fresh);
        seen_ = now;
        return;
    }
    // Saving over a file that is there but unreadable (for now, perhaps)
    // would destroy the user's settings for good.
    const bool first = seen_.result == Look::kNotLooked;
    readOnly_ = true;
    log_.once(LogLevel::Error, "settings-read:" + path(),
              "cannot read the settings file " + path() + " (" + std::strerror(-result) +
                  "); going on with " + (first ? "default settings" : "the settings in memory") +
                  " and not saving any in this run, so that the file stays as it is");
}

bool SettingsFile::sectionExists(std::string_view section) const {
    return doc_.hasSection(section);
}

double SettingsFile::readReal(std::string_view section, std::string_view key,
                              double fallback) const {
    const auto text = doc_.get(section, key);
    if (!text) return fallback;
    return parseReal(*text).value_or(fallback);
}

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    return std::string(doc_.get(section, key).value_or(fallback));
}

void SettingsFile::writeReal(std::string_view section, std::string_view key, double value) {
    writeString(section, key, formatReal(value));
}

void SettingsFile::writeString(std::string_view section, std::string_view key,
                               std::string_view value) {
    if (!doc_.set(section, key, value)) return;
    dirty_ = true;
    notePending(section, key);
}

void SettingsFile::notePending(std::string_view section, std::string_view key) {
    auto entry = std::make_pair(std::string(section), std::string(key));
    if (pendingSet_.insert(entry).second) pending_.push_back(std::move(entry));
}

bool SettingsFile::close() {
    if (!loaded_ || !dirty_) return true;
    if (readOnly_) return false;  // said once, when the file could not be read
    return store();
}

bool SettingsFile::store() {
    const char* step = "mkdir";
    Look stored;
    int result = fs_.makeDirectories(directory_);
    if (result == 0)
        result = saveAtomically(fs_, directory_, name_, doc_.serialize(), &step, &stored.stamp);
    if (result < 0) {
        failing_ = true;
        sayStoreFailed(result, step);
        return false;
    }
    stored.result = 0;
    seen_ = stored;
    dirty_ = false;
    pending_.clear();
    pendingSet_.clear();
    if (failing_) {
        failing_ = false;
        log_.forget(storeProblemKey(path()));
        log_.write(LogLevel::Info, "settings saved again to " + path());
    }
    return true;
}

// In words a user can act on: a full disk says how much room a save needs
// (the new file is written whole beside the old one before it replaces it).
void SettingsFile::sayStoreFailed(int result, const char* step) {
    const std::string detail =
        path() + ", " + step + ": " + std::strerror(-result) + "; trying again every few seconds";
    if (result == -ENOSPC || result == -EDQUOT) {
        const std::size_t kilobytes = (doc_.serialize().size() + 1023) / 1024 + 4;
        log_.problem(LogLevel::Error, storeProblemKey(path()),
                     "The disk is full, so the settings cannot be saved: a save needs " +
                         std::to_string(kilobytes) +
                         " KB free. They are kept, and saved as soon as there is room.",
                     detail);
        return;
    }
    log_.problem(LogLevel::Error, storeProblemKey(path()),
                 std::string("The settings cannot be saved (") + std::strerror(-result) +
                     "). They are kept, and saved as soon as that is mended.",
                 detail);
}

bool SettingsFile::retryStore() {
    if (!failing_ || !loaded_ || !dirty_ || readOnly_) return false;
    return store();
}

std::string SettingsFile::storeProblemKey(std::string_view path) {
    return "settings-store:" + std::string(path);
}

SettingsFile::Lock SettingsFile::lockDirectory(std::string_view lockFileName) {
    if (lock_) return Lock::Held;
    const std::string lockPath = joinPath(directory_, lockFileName);
    int result = fs_.makeDirectories(directory_);
    if (result == 0) result = fs_.lock(lockPath);
    if (result >= 0) {
        lock_.emplace(fs_, result);
        return Lock::Held;
    }
    if (result == -EWOULDBLOCK) return Lock::HeldElsewhere;
    log_.once(LogLevel::Warning, "settings-lock:" + lockPath,
              "cannot take the lock " + lockPath + " (" + std::strerror(-result) +
                  "); going on without it, so a second copy of the app on this folder "
                  "would not be kept out");
    return Lock::Unavailable;
}

}  // namespace vantora::platform

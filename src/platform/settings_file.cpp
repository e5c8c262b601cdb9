// The INI service: one document in memory, stored whole when it changed.
#include "platform/settings_file.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/log.hpp"

namespace vantora::platform {

SettingsFile::SettingsFile(std::string directory, FileSystem& fs, Log& log)
    : directory_(std::move(directory)), fs_(fs), log_(log) {}

std::string SettingsFile::path() const { return joinPath(directory_, name_); }

void SettingsFile::open(std::string_view fileName) {
    if (loaded_ && fileName == name_) return;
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
    std::string bytes;
    const int result = fs_.readAll(path(), bytes);
    doc_ = result == 0 ? IniDocument::parse(bytes) : IniDocument{};
    if (result == 0 || result == -ENOENT) return;
    // Saving the defaults over a file that is there but unreadable (for now,
    // perhaps) would destroy the user's settings for good.
    readOnly_ = true;
    log_.once(LogLevel::Error, "settings-read:" + path(),
              "cannot read the settings file " + path() + " (" + std::strerror(-result) +
                  "); going on with default settings and not saving any in this run, "
                  "so that the file stays as it is");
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
    if (doc_.set(section, key, value)) dirty_ = true;
}

bool SettingsFile::close() {
    if (!loaded_ || !dirty_) return true;
    if (readOnly_) return false;  // said once, when the file could not be read
    return store();
}

bool SettingsFile::store() {
    const char* step = "mkdir";
    int result = fs_.makeDirectories(directory_);
    if (result == 0) result = saveAtomically(fs_, directory_, name_, doc_.serialize(), &step);
    if (result < 0) {
        failing_ = true;
        log_.once(LogLevel::Error, storeProblemKey(),
                  "cannot save the settings to " + path() + " (" + step + ": " +
                      std::strerror(-result) +
                      "); keeping them in memory and trying again at the next save");
        return false;
    }
    dirty_ = false;
    if (failing_) {
        failing_ = false;
        log_.forget(storeProblemKey());
        log_.write(LogLevel::Info, "settings saved again to " + path());
    }
    return true;
}

std::string SettingsFile::storeProblemKey() const { return "settings-store:" + path(); }

}  // namespace vantora::platform

// The INI settings file the app reads and writes. Every backend shares it;
// only the directory and the file system differ.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/atomic_save.hpp"
#include "platform/file_system.hpp"
#include "util/ini_document.hpp"

namespace vantora::platform {

class Log;

// The INI service the app uses: open a file by name, test a section, read a
// real or a string with a default, write a real or a string, close. The
// parsed document is kept between calls, and each open first looks at the
// file's stamp: when the file on disk is not the one the kept document came
// from (edited by hand, replaced), it is read again, so that every open sees
// the file as it is. A file removed from outside is not taken as empty (that
// would lose every statistic and record): the kept document stays and the
// next close stores it whole again. A close after a change stores the whole
// file before it returns.
// A failed store keeps the app on its in-memory values, leaves the old file
// intact, tells the user once, and is tried again at the next close; the
// values it could not store stay over a read of a changed file.
// A file that exists but cannot be read is never overwritten in this run: the
// app goes on with what it holds (defaults, when it is the first read) and
// leaves the user's file as it is.
// Reads and writes before the first open act on an empty document that the
// first open replaces.
class SettingsFile {
public:
    SettingsFile(std::string directory, FileSystem& fs, Log& log);

    // Loads the file the first time and whenever the name changes (what is
    // pending for the previous file is stored first); otherwise reads it
    // again when its stamp changed.
    void open(std::string_view fileName);
    bool sectionExists(std::string_view section) const;
    double readReal(std::string_view section, std::string_view key, double fallback) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    void writeReal(std::string_view section, std::string_view key, double value);
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Stores the whole document when something changed since the last store:
    // creates the directory, then saves atomically. Returns false when a store
    // was due and failed (a failing step is "mkdir" or one of saveAtomically's).
    bool close();
    // Stores again what a failed store left in memory; false when nothing
    // was left or it failed again. A backend calls it every few seconds, so
    // that the settings reach the file once room comes back, without a change.
    bool retryStore();
    bool storeFailing() const { return failing_; }

    enum class Lock {
        Held,           // this object holds it until it goes
        HeldElsewhere,  // another copy of the app has the directory
        Unavailable,    // it cannot be taken here (said on the Log)
    };
    // Takes the lock file `lockFileName` in the directory (made first when
    // missing), so that a second copy of the app on the same directory knows
    // it is not alone. A copy that ends in any way lets go of it.
    Lock lockDirectory(std::string_view lockFileName);

    std::string path() const;
    // The folder and the file system of the file (the training log lives
    // beside it).
    const std::string& directory() const { return directory_; }
    FileSystem& fileSystem() const { return fs_; }
    // The key under which a failing store of the file at `path` is said on
    // the Log, once until a store succeeds again. A backend that has said why
    // its storage fails says it under this key, so that it is said once.
    static std::string storeProblemKey(std::string_view path);
    // The document as the app sees it (what the next store will write).
    const IniDocument& document() const { return doc_; }

private:
    // The file as the last look found it: its stamp, or −ENOENT when it was
    // missing, another −errno when it could not be looked at (kNotLooked
    // before the first look).
    struct Look {
        static constexpr int kNotLooked = 1;
        int result = kNotLooked;
        FileStamp stamp;
        bool sameFileAs(const Look& other) const;
    };

    // The lock while it is held; it lets go when it goes, and moves along
    // with the settings file.
    class HeldLock {
    public:
        HeldLock(FileSystem& fs, int handle) : fs_(&fs), handle_(handle) {}
        HeldLock(HeldLock&& other) noexcept
            : fs_(other.fs_), handle_(std::exchange(other.handle_, -1)) {}
        HeldLock& operator=(HeldLock&&) = delete;
        ~HeldLock() {
            if (handle_ >= 0) fs_->unlock(handle_);
        }

    private:
        FileSystem* fs_;
        int handle_;
    };

    void load();
    Look look() const;
    // Reads the file that `now` found; keeps the document when it cannot.
    void reread(const Look& now);
    void notePending(std::string_view section, std::string_view key);
    bool store();
    void sayStoreFailed(int result, const char* step);

    std::string directory_;
    FileSystem& fs_;
    Log& log_;
    std::string name_;
    IniDocument doc_;
    Look seen_;  // the file the document came from, or that the last store wrote
    // The keys changed since the last store, in the order first written;
    // a read of a changed file puts their values back over it.
    std::vector<std::pair<std::string, std::string>> pending_;
    std::set<std::pair<std::string, std::string>, std::less<>> pendingSet_;
    std::optional<HeldLock> lock_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool failing_ = false;   // the last store failed; the next success says so
    bool readOnly_ = false;  // the file exists but could not be read
};

}  // namespace vantora::platform

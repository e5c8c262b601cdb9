// The INI settings file: its document (parse, serialize), the numbers in it,
// the file-system calls a save makes, and the crash-safe save. Both backends
// share all of it; only the directory differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantora::platform {

class Log;

// Reals in the file: the shortest text that reads back as the same double
// ("5", "0.1", "12.083333333333334"), the same in every locale.
std::string formatReal(double value);
// The whole text (surrounding blanks aside) must be a number; anything else,
// NaN and numbers beyond the range of a double included, is not one.
std::optional<double> parseReal(std::string_view text);

// An ordered INI document. Sections and keys keep the order in which they
// first appeared; a section or key seen twice is one (the last value counts).
// Keys before the first section header belong to the section "" (written back
// as "[]"), so a hand-edited file loses nothing. A line of bytes that are no
// text (not UTF-8, or with control characters) is damage and is dropped.
// Every name and value in a
// document is clean (see set()), so serialize() always writes a file that
// parses back to the same document.
class IniDocument {
public:
    static IniDocument parse(std::string_view bytes);
    std::string serialize() const;

    bool hasSection(std::string_view section) const;
    std::optional<std::string_view> get(std::string_view section, std::string_view key) const;
    // Creates the section and key when missing. Returns whether anything changed.
    // Names and the value are cleaned first so that no text can break the file
    // (what is stored is what a later get() and the next run read back):
    //   - line breaks, NUL and other control characters become a space,
    //     everywhere, and a byte that is no UTF-8 becomes '?';
    //   - surrounding spaces and tabs are dropped (the reader trims them too);
    //   - in a section name, ']' becomes ')' (it would end the header);
    //   - in a key, '=' becomes ':' (the first '=' splits key from value), and
    //     a leading ';' or '[' becomes '_' (the line would read as a comment
    //     or a section header).
    // A key that is empty after cleaning is no key: nothing is stored.
    // hasSection() and get() clean the names they look for the same way.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
        bool operator==(const Section&) const = default;
    };
    const std::vector<Section>& sections() const { return sections_; }
    bool operator==(const IniDocument& other) const { return sections_ == other.sections_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Name → position, so that parsing stays linear however many duplicates
    // a damaged file holds.
    using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    void readLine(std::string_view line, std::optional<std::size_t>& section);
    const Section* find(std::string_view section) const;
    // The position of the section, appended when new. Names here are clean.
    std::size_t sectionAt(std::string_view name);
    bool setClean(std::size_t section, std::string_view key, std::string_view value);

    std::vector<Section> sections_;
    Index sectionIndex_;
    std::vector<Index> keyIndex_;  // one per section, parallel to sections_
};

// What tells one version of a file from the next without reading it: new
// contents change the size or the modification time (kept to the
// nanosecond), a file put in its place (a rename) the inode. An edit in
// place that keeps the size within one tick of the file system's clock
// looks the same; nothing short of reading the file would tell.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanos = 0;  // 0 … 999 999 999 within the second
    bool operator==(const FileStamp&) const = default;
};

// The file-system calls a save makes, one virtual each, so that a test can
// fail any of them. Every call returns 0 (or a count, or a descriptor) on
// success and −errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int openForWrite(const std::string& path) = 0;  // create, truncate, 0644
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int fsyncDirectory(const std::string& dir) = 0;
    virtual int unlink(const std::string& path) = 0;
    // The whole file; −ENOENT when it does not exist.
    virtual int readAll(const std::string& path, std::string& out) = 0;
    virtual int makeDirectories(const std::string& dir) = 0;
    // The file's stamp as it is now; −ENOENT when it does not exist.
    virtual int stamp(const std::string& path, FileStamp& out) = 0;
    // Takes the lock file at `path` (created when missing) without waiting,
    // for one holder at a time: a handle (≥ 0) until unlock(), −EWOULDBLOCK
    // while another holder has it. The system lets go of it when the process
    // ends in any way, a kill included, and no program this one starts
    // inherits it.
    virtual int lock(const std::string& path) = 0;
    virtual void unlock(int handle) = 0;
};

// The real file system. Calls interrupted by a signal are made again, except
// close(), which on Linux has released the descriptor even when it says EINTR.
FileSystem& posixFileSystem();

// `dir/name`; just `name` when dir is empty.
std::string joinPath(std::string_view dir, std::string_view name);

// Writes `bytes` to `dir/name` so that a crash at any moment leaves either the
// old file or the new one, whole: a temporary file `name.tmp` beside it is
// written in full, fsynced, closed, renamed over the file, and the directory
// is fsynced. On any failure the temporary file is removed and the old file
// stays as it was. Returns 0 or the −errno of the step that failed; `step`
// names that step ("open", "write", "fsync", "close", "stamp", "rename",
// "fsync-dir"). With `stamp` given, the new file's stamp is taken from the
// temporary file before the rename, which keeps it (step "stamp").
// A failure of "fsync-dir" comes after the rename: the new file is in place,
// whole, but may not survive a power loss, so the save still counts as failed
// (and is made again). A file system that cannot sync a directory at all
// (EINVAL, ENOTSUP) is not a failure: the rename is as durable as it gets.
int saveAtomically(FileSystem& fs, const std::string& dir, const std::string& name,
                   std::string_view bytes, const char** step = nullptr,
                   FileStamp* stamp = nullptr);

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

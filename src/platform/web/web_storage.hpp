// The settings file in the browser's storage, through the FileSystem the
// settings file saves with. A file is one stored text keyed by its path
// ("vantora/vnt.ini"), kept by web_storage_library.js: in IndexedDB, read
// into memory before the app starts and written in the background, each
// store on disk within milliseconds; else in localStorage; else nowhere.
// Writing a file collects its bytes in memory; the rename of the finished
// temporary file onto its name hands the whole text over, so what is stored
// is always the old text or the new one.
// Refused storage (site data blocked, a private mode): there is no file to
// read and every save fails, so the app runs on its settings in memory. A
// full storage keeps the text it last stored; the app runs on its newer
// settings in memory, and they are stored when room comes back. onTrouble
// hears of each once, with the path of the file and the words for the user,
// until the storage stores again.
// A browser keeps no times or inodes for its stored items.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/settings_file.hpp"

namespace vantora::platform {

class WebStorage : public FileSystem {
public:
    WebStorage();
    ~WebStorage() override;
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    int openForWrite(const std::string& path) override;
    // What is added is stored with the text of the file at the fsync.
    int openForAppend(const std::string& path) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int fsyncDirectory(const std::string& dir) override;
    int unlink(const std::string& path) override;
    int readAll(const std::string& path, std::string& out) override;
    int makeDirectories(const std::string& dir) override;
    // A stored text's stamp is its length and a hash of its bytes, so an
    // edit from another tab of the page shows at the next open.
    int stamp(const std::string& path, FileStamp& out) override;
    // The storage has no lock that a page could hold without waiting.
    int lock(const std::string& path) override;
    void unlock(int /*handle*/) override {}

    bool usable() const { return usable_; }
    std::function<void(const std::string& path, std::string_view words)> onTrouble;

    // What the storage reports (web_storage_library.js): it stored again,
    // it refused, it is full with an older text kept, it is full and keeps
    // nothing of the file.
    enum class Trouble { None = 0, Refused = 1, Full = 2, FullNothingKept = 3 };
    void report(Trouble trouble);
    // The words for the user (none for Trouble::None).
    static std::string_view wordsOf(Trouble trouble);

private:
    struct Open {
        std::string path;
        std::string bytes;
        bool append = false;   // the file's whole text, stored at each fsync
        bool changed = false;  // added to since it was last stored
    };
    int storeAppended(Open& open);
    bool usable_;
    Trouble said_ = Trouble::None;
    std::string lastPath_;  // the file last read or stored
    int nextFd_ = 3;
    std::map<int, Open> open_;
    std::map<std::string, std::string> written_;  // closed, not yet renamed into storage
};

}  // namespace vantora::platform

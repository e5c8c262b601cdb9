// The settings file in the browser's localStorage, through the FileSystem
// the settings file saves with. A file is one stored item keyed by its path
// ("vantora/vnt.ini"). Writing a file collects its bytes in memory; the
// rename of the finished temporary file onto its name is one setItem of the
// whole text, so what is stored is always the old text or the new one.
// Missing or refused storage (site data blocked, a private mode, full):
// there is no file to read and every save fails, so the app runs on its
// settings in memory; onRefused hears of it the first time, with the path of
// the file it failed on.
// A browser keeps no times or inodes for its stored items.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/settings_file.hpp"

namespace vantora::platform {

class WebStorage : public FileSystem {
public:
    WebStorage();

    int openForWrite(const std::string& path) override;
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
    std::function<void(const std::string& path)> onRefused;

private:
    struct Open {
        std::string path;
        std::string bytes;
    };
    void refused(const std::string& path);

    bool usable_;
    bool saidRefused_ = false;
    int nextFd_ = 3;
    std::map<int, Open> open_;
    std::map<std::string, std::string> written_;  // closed, not yet renamed into storage
};

}  // namespace vantora::platform

// The files of the app while frames run ahead of time (ahead_run.hpp): what
// is written then is kept here, in memory, and read back from here, so the
// app ahead of time sees its own stores as it would, yet nothing reaches the
// real storage before the real frames store it. Otherwise every call passes
// to the storage beneath. Putting the app back as it was kept drops what was
// held here with it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/settings_file.hpp"

namespace vantora::platform {

class AheadFiles : public FileSystem {
public:
    explicit AheadFiles(FileSystem& real) : real_(real) {}

    void setAhead(bool ahead);
    bool ahead() const { return ahead_; }

    int openForWrite(const std::string& path) override;
    int openForAppend(const std::string& path) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int fsyncDirectory(const std::string& dir) override;
    int unlink(const std::string& path) override;
    int readAll(const std::string& path, std::string& out) override;
    int makeDirectories(const std::string& dir) override;
    int stamp(const std::string& path, FileStamp& out) override;
    int lock(const std::string& path) override { return real_.lock(path); }
    void unlock(int handle) override { real_.unlock(handle); }

private:
    // A held file's descriptors count down from here, clear of the real ones.
    static constexpr int kFirstHeldFd = 1 << 30;

    FileSystem& real_;
    bool ahead_ = false;
    int nextFd_ = kFirstHeldFd;
    std::map<int, std::string> open_;          // descriptor → path, written while ahead
    std::map<std::string, std::string> held_;  // path → bytes; removed files are absent below
    std::set<std::string> removed_;            // removed while ahead
};

}  // namespace vantora::platform

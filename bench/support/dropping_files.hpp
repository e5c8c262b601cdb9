// A file system where every store succeeds and nothing reaches a disk: the
// settings file is always new and every write goes nowhere.
#pragma once

#include <cerrno>
#include <string>

#include "engine/settings_file.hpp"

namespace vantora::bench {

class DroppingFiles : public platform::FileSystem {
public:
    int openForWrite(const std::string&) override { return 1000; }
    int openForAppend(const std::string&) override { return 1000; }
    ssize_t write(int, const void*, std::size_t n) override { return static_cast<ssize_t>(n); }
    int fsync(int) override { return 0; }
    int close(int) override { return 0; }
    int rename(const std::string&, const std::string&) override { return 0; }
    int fsyncDirectory(const std::string&) override { return 0; }
    int unlink(const std::string&) override { return 0; }
    int readAll(const std::string&, std::string&) override { return -ENOENT; }
    int makeDirectories(const std::string&) override { return 0; }
    // Every file stays as it was: stores never change a thing.
    int stamp(const std::string&, platform::FileStamp& out) override {
        out = {};
        return 0;
    }
    int lock(const std::string&) override { return 0; }
    void unlock(int) override {}
};

}  // namespace vantora::bench

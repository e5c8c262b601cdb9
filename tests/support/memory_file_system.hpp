// A file system in memory that loses power on request. It keeps, besides
// what a reader sees now, what would survive a power cut: a file's bytes
// survive once fsynced, and a name (a new file, or a rename) once its
// directory is fsynced. After crash() only that is left — the way a journaling
// file system may leave things after a cut. It can also lose power after the
// k-th call from now, failing every call after that.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings_file.hpp"

namespace vantora::testing {

class MemoryFileSystem final : public platform::FileSystem {
public:
    // The power goes after `calls` more calls have run; every later call fails
    // with EIO until crash().
    void losePowerAfter(int calls) { callsUntilPowerLoss_ = calls; }
    // Everything that was never made durable is gone; the power is back.
    void crash();
    // Only the files whose names exist now; for tests to look at.
    std::optional<std::string> contents(const std::string& path) const;
    void put(const std::string& path, const std::string& bytes);  // durable at once
    // Writes over an existing file in place (its inode stays), as some
    // editors do; durable at once.
    void edit(const std::string& path, const std::string& bytes);
    // The clock that stamps every change of a file's bytes, in nanoseconds
    // since the epoch; it stands still unless a test moves it.
    void setClock(std::int64_t nanos) { clockNanos_ = nanos; }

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
    int stamp(const std::string& path, platform::FileStamp& out) override;
    // One holder per path at a time, so two apps on this file system meet;
    // a lock needs no file.
    int lock(const std::string& path) override;
    void unlock(int handle) override;

private:
    struct Inode {
        std::string data;
        std::string synced;
        std::uint64_t number = 0;
        std::int64_t modifiedNanos = 0;
    };
    using Names = std::map<std::string, std::shared_ptr<Inode>>;

    bool powered();
    std::shared_ptr<Inode> newInode(const std::string& bytes);
    void modified(Inode& inode) { inode.modifiedNanos = clockNanos_; }
    static std::string directoryOf(const std::string& path);

    Names names_;         // what a reader sees now
    Names durableNames_;  // what the directories hold on the disk
    std::map<int, std::shared_ptr<Inode>> open_;
    int nextFd_ = 3;
    int callsUntilPowerLoss_ = -1;  // −1: never
    std::uint64_t nextInode_ = 1;
    std::int64_t clockNanos_ = 1'700'000'000'000'000'000;
    std::map<int, std::string> locks_;  // handle → path
    int nextLock_ = 1;
};

}  // namespace vantora::testing

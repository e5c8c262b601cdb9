/*
 * Stands between a caller and a real file system, passing calls on to it while letting chosen ones
 * fail on demand. Each operation except unlock first goes through fails(), which logs the call and
 * checks it against the planned faults. A call that is due to fail returns a negative error and,
 * close apart, never reaches the real file system. Faults count only the calls made after they
 * were planned, so plan them before running the code under test.
 */
#include "support/fault_file_system.hpp"

#include <algorithm>

namespace vantora::testing {

std::string_view nameOf(FileCall call) {
    switch (call) {
        case FileCall::OpenForWrite: return "openForWrite";
        case FileCall::OpenForAppend: return "openForAppend";
        case FileCall::Write: return "write";
        case FileCall::Fsync: return "fsync";
        case FileCall::Close: return "close";
        case FileCall::Rename: return "rename";
        case FileCall::FsyncDirectory: return "fsyncDirectory";
        case FileCall::Unlink: return "unlink";
        case FileCall::ReadAll: return "readAll";
        case FileCall::MakeDirectories: return "makeDirectories";
        case FileCall::Stamp: return "stamp";
        case FileCall::Lock: return "lock";
        case FileCall::Any: return "any";
    }
    return "?";
}

FaultFileSystem::FaultFileSystem(platform::FileSystem& real) : real_(real) {}

void FaultFileSystem::failCall(FileCall kind, int k, int error, FaultLasts lasts) {
    // Holds the number of matching calls still to let through: k = 3 stores 2, so two calls pass
    // and the third fails.
    faults_.push_back(Fault{kind, k - 1, error, lasts});
}

// The call history and the count of failed calls stay as they are.
void FaultFileSystem::clearFaults() { faults_.clear(); }

int FaultFileSystem::calls(FileCall kind) const {
    // The history holds concrete kinds, never Any, so Any needs the total; failed calls count too.
    if (kind == FileCall::Any) return static_cast<int>(history_.size());
    return static_cast<int>(std::count(history_.begin(), history_.end(), kind));
}

bool FaultFileSystem::fails(FileCall kind, int& result) {
    history_.push_back(kind);
    bool failing = false;
    for (Fault& fault : faults_) {
        // A spent fault is skipped, so a Once fault hits a single call.
        if (fault.spent || (fault.kind != kind && fault.kind != FileCall::Any)) continue;
        // Each matching fault counts down on its own, even when another one already fails this
        // call.
        if (fault.callsToPass > 0) {
            --fault.callsToPass;
            continue;
        }
        // When several faults are due at once, the first planned gives the error; an error of 5
        // comes back as -5.
        if (!failing) result = -fault.error;
        failing = true;
        fault.spent = fault.lasts == FaultLasts::Once;
    }
    if (failing) ++failed_;
    return failing;
}

int FaultFileSystem::openForWrite(const std::string& path) {
    int result = 0;
    return fails(FileCall::OpenForWrite, result) ? result : real_.openForWrite(path);
}

int FaultFileSystem::openForAppend(const std::string& path) {
    int result = 0;
    return fails(FileCall::OpenForAppend, result) ? result : real_.openForAppend(path);
}

ssize_t FaultFileSystem::write(int fd, const void* data, std::size_t size) {
    int result = 0;
    if (fails(FileCall::Write, result)) return result;
    // Forces short writes, so the caller has to loop over the rest; a limit of 0 means none.
    if (writeLimit_ > 0) size = std::min(size, writeLimit_);
    return real_.write(fd, data, size);
}

int FaultFileSystem::fsync(int fd) {
    int result = 0;
    return fails(FileCall::Fsync, result) ? result : real_.fsync(fd);
}

int FaultFileSystem::close(int fd) {
    int result = 0;
    if (!fails(FileCall::Close, result)) return real_.close(fd);
    // The descriptor is really closed even when failure is reported, so it does not leak.
    real_.close(fd);
    return result;
}

int FaultFileSystem::rename(const std::string& from, const std::string& to) {
    int result = 0;
    return fails(FileCall::Rename, result) ? result : real_.rename(from, to);
}

int FaultFileSystem::fsyncDirectory(const std::string& dir) {
    int result = 0;
    return fails(FileCall::FsyncDirectory, result) ? result : real_.fsyncDirectory(dir);
}

int FaultFileSystem::unlink(const std::string& path) {
    int result = 0;
    return fails(FileCall::Unlink, result) ? result : real_.unlink(path);
}

int FaultFileSystem::readAll(const std::string& path, std::string& out) {
    int result = 0;
    if (!fails(FileCall::ReadAll, result)) return real_.readAll(path, out);
    // A failed read leaves no stale text in the caller's string.
    out.clear();
    return result;
}

int FaultFileSystem::makeDirectories(const std::string& dir) {
    int result = 0;
    return fails(FileCall::MakeDirectories, result) ? result : real_.makeDirectories(dir);
}

int FaultFileSystem::stamp(const std::string& path, platform::FileStamp& out) {
    int result = 0;
    return fails(FileCall::Stamp, result) ? result : real_.stamp(path, out);
}

int FaultFileSystem::lock(const std::string& path) {
    int result = 0;
    return fails(FileCall::Lock, result) ? result : real_.lock(path);
}

void FaultFileSystem::unlock(int handle) { real_.unlock(handle); }

}  // namespace vantora::testing

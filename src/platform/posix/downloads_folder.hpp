// The desktop's user files: saved into the user's Downloads folder (the
// folder the desktop names XDG_DOWNLOAD_DIR in ~/.config/user-dirs.dirs, else
// ~/Downloads when it exists, else the home folder), each whole or not at
// all. A desktop window has no share sheet, and this backend no file picker:
// a pick takes the file of the export's name from that folder (a log brought
// from another device and put there); the command line imports any file
// (--import-history FILE).
#pragma once

#include <string>

#include "platform/file_system.hpp"
#include "platform/user_files.hpp"

namespace vantora::platform {

// The folder, from the environment and the user-dirs file; empty when there
// is no home folder.
std::string downloadsFolder(FileSystem& files);

class DownloadsFolder final : public UserFiles {
public:
    explicit DownloadsFolder(FileSystem& files) : files_(files) {}
    SaveResult save(const std::vector<UserFile>& files) override;
    bool canShare() override { return false; }
    void share(const std::vector<UserFile>&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
    bool pick(const std::string& name, std::function<void(UserFile)> picked) override;
    std::string pickFolder() override { return downloadsFolder(files_); }

private:
    FileSystem& files_;
};

}  // namespace vantora::platform

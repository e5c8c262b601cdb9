// The desktop's user files: saved into the user's Downloads folder (the
// folder the desktop names XDG_DOWNLOAD_DIR in ~/.config/user-dirs.dirs, else
// ~/Downloads when it exists, else the home folder), each whole or not at
// all. A desktop window has no share sheet, and this backend no file picker
// (the command line imports: --import-history FILE).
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
    bool pick(std::function<void(UserFile)>) override { return false; }

private:
    FileSystem& files_;
};

}  // namespace vantora::platform

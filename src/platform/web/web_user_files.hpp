// The user's files in the browser: a save is a download of each file (the
// browser puts it where its downloads go), a share hands the files to the
// system's share sheet where the Web Share API takes files (a phone), and a
// pick opens the browser's file picker; the picked file reaches the app at
// the next frame (poll), as input does.
#pragma once

#include <functional>
#include <optional>

#include "platform/user_files.hpp"

namespace vantora::platform {

class WebUserFiles final : public UserFiles {
public:
    WebUserFiles();
    ~WebUserFiles() override;
    WebUserFiles(const WebUserFiles&) = delete;
    WebUserFiles& operator=(const WebUserFiles&) = delete;

    SaveResult save(const std::vector<UserFile>& files) override;
    bool canShare() override;
    void share(const std::vector<UserFile>& files, std::function<void(bool)> done) override;
    bool pick(const std::string& name, std::function<void(UserFile)> picked) override;

    // The backend calls it every frame: hands over a file the picker gave
    // and the outcome of a share.
    void poll();
    // From the page (web_files_library.js).
    void picked(UserFile file) { pickedFile_ = std::move(file); }
    void shared(bool done) { sharedOutcome_ = done; }

private:
    std::function<void(UserFile)> onPicked_;
    std::function<void(bool)> onShared_;
    std::optional<UserFile> pickedFile_;
    std::optional<bool> sharedOutcome_;
};

}  // namespace vantora::platform

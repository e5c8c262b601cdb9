// Files the user takes away from the app or brings to it: the training log
// and the settings exported, a log to import. The desktop writes into the
// user's Downloads folder (or the home folder); the browser downloads the
// file, or shares it where the page may share files, and picks one with
// the browser's file picker.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantora::platform {

struct UserFile {
    std::string name;  // "vantora-history.csv"
    std::string bytes;
};

struct SaveResult {
    bool saved = false;
    // Where the files went ("/home/ana/Downloads"), or why they did not.
    std::string words;
};

class UserFiles {
public:
    virtual ~UserFiles() = default;
    // Puts the files where the user finds them; a name that is taken gets a
    // number (" 2") rather than replace what is there.
    virtual SaveResult save(const std::vector<UserFile>& files) = 0;
    // Whether the system can hand the files to another app (a phone's share
    // sheet); share() then offers them, and the result comes to `done`.
    virtual bool canShare() = 0;
    virtual void share(const std::vector<UserFile>& files,
                       std::function<void(bool shared)> done) = 0;
    // Asks the user for a file (`name` is the one an export wrote): false
    // where there is none to take; otherwise `picked` hears the file (in a
    // later frame where a picker asks; never when the user cancels).
    virtual bool pick(const std::string& name, std::function<void(UserFile file)> picked) = 0;
    // Where pick() looks when it has no picker ("/home/ana/Downloads"); empty
    // where a picker asks.
    virtual std::string pickFolder() { return {}; }
};

}  // namespace vantora::platform

// A fresh directory under /tmp for one test, removed with everything in it
// when the test ends.
#pragma once

#include <string>
#include <vector>

namespace vantora::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);  // empty when missing
bool fileExists(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// The names of the entries of a directory, in the order it lists them.
std::vector<std::string> namesIn(const std::string& dir);

}  // namespace vantora::testing

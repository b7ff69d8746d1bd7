// A fresh directory for files a test writes, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace tackle_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // Writes content to name inside the directory and returns the file's full path.
    std::string write(const std::string &name, const std::string &content) const;
    // Full path of name inside the directory, whether or not it exists.
    std::string path(const std::string &name) const;

private:
    std::filesystem::path dir_;
};

} // namespace tackle_test

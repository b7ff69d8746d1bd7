/*
 * Makes a uniquely named directory under the system's temporary path, writes test files into it,
 * and deletes the whole tree on destruction.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tackle_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tackle-XXXXXX").string();
    // mkdtemp() replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    dir_ = pattern;
}

TempDir::~TempDir() {
    // Taking an error code keeps remove_all() from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string TempDir::write(const std::string &name, const std::string &content) const {
    std::string file = path(name);
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::path(const std::string &name) const {
    return (dir_ / name).string();
}

} // namespace tackle_test

// Reading a whole file into a zero-terminated string.
#include "tackle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Only regular files have a size worth allocating for; checking before opening also keeps a
// FIFO from blocking the open.
bool isRegularFile(const char *file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Length of an open file in bytes, or -1 when it cannot be taken. Leaves the position at 0.
long fileLength(std::FILE *stream) {
    if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(stream);
    if (length < 0 || std::fseek(stream, 0, SEEK_SET) != 0) return -1;
    return length;
}

char *readOpenFile(std::FILE *stream) {
    long length = fileLength(stream);
    if (length < 0) return nullptr;
    size_t size = static_cast<size_t>(length);
    char *text = static_cast<char *>(std::calloc(size + 1, 1));
    if (!text) return nullptr;
    if (std::fread(text, 1, size, stream) != size) {
        std::free(text);
        return nullptr;
    }
    text[size] = '\0';
    return text;
}

} // namespace

char *readFile(const char *file) {
    if (!file || !isRegularFile(file)) return nullptr;
    std::FILE *stream = std::fopen(file, "rb");
    if (!stream) return nullptr;
    char *text = readOpenFile(stream);
    std::fclose(stream);
    return text;
}

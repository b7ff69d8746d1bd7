// Reading a whole file into a zero-terminated string.
#include "tackle.h"
#include "file_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tackle_detail {

namespace {

// Only regular files end; checking before opening also keeps a FIFO from blocking the open.
bool isRegularFile(const char *file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// The size the system reports, as a first guess of the buffer needed; 0 when it cannot say.
std::size_t reportedSize(const char *file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

// Reads until the end of the stream, growing the buffer by doubling when the reported size was
// short. Null when memory runs out or the read fails.
FileText readToEnd(std::FILE *stream, std::size_t guess) {
    std::size_t capacity = guess + 1; // room for the terminating zero, and to see the end
    char *text = static_cast<char *>(std::malloc(capacity));
    std::size_t length = 0;
    while (text) {
        length += std::fread(text + length, 1, capacity - length, stream);
        if (length < capacity) break;
        char *grown = capacity > SIZE_MAX / 2
                          ? nullptr
                          : static_cast<char *>(std::realloc(text, capacity * 2));
        if (!grown) std::free(text);
        text = grown;
        capacity *= 2;
    }
    if (!text || std::ferror(stream)) {
        std::free(text);
        return {};
    }
    text[length] = '\0';
    return {text, length};
}

} // namespace

FileText readWholeFile(const char *file) {
    if (!file || !isRegularFile(file)) return {};
    std::FILE *stream = std::fopen(file, "rb");
    if (!stream) return {};
    const FileText result = readToEnd(stream, reportedSize(file));
    std::fclose(stream);
    return result;
}

} // namespace tackle_detail

char *readFile(const char *file) {
    return tackle_detail::readWholeFile(file).text;
}

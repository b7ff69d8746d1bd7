// Reading a whole file into a zero-terminated string.
#include "tackle.h"
#include "file_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tackle_detail {

namespace {

// Bytes read per step: a NUL byte or the length limit is noticed within one step of it.
constexpr std::size_t kReadStep = 64 * 1024;

// Only regular files end; checking before opening also keeps a FIFO from blocking the open.
bool isRegularFile(const char *file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// The size the system reports, as a first guess of the buffer needed; 0 when it cannot say.
std::size_t reportedSize(const char *file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, SIZE_MAX / 2));
}

FileText stopped(char *text, ReadEnd end, std::size_t length = 0) {
    std::free(text);
    return {nullptr, length, end};
}

// Reads step by step until the end of the stream or a limit, growing the buffer by doubling when
// the reported size was short. Null when memory runs out or the read fails.
FileText readToEnd(std::FILE *stream, std::size_t guess, const ReadLimits &limits) {
    // Room for the terminating zero, and to see the end (or one byte past the limit).
    std::size_t capacity = std::min(guess, limits.maxLength) + 1;
    char *text = static_cast<char *>(std::malloc(capacity));
    std::size_t length = 0;
    while (text) {
        const std::size_t wanted = std::min(kReadStep, capacity - length);
        const std::size_t got = std::fread(text + length, 1, wanted, stream);
        if (limits.stopAtNul) {
            if (const void *nul = std::memchr(text + length, '\0', got))
                return stopped(text, ReadEnd::nulByte, static_cast<const char *>(nul) - text);
        }
        length += got;
        if (length > limits.maxLength) return stopped(text, ReadEnd::tooLong, length);
        if (got < wanted) break;
        if (length < capacity) continue;
        const std::size_t larger =
            capacity > SIZE_MAX / 2 ? SIZE_MAX : std::min(capacity * 2, limits.maxLength + 1);
        char *grown = larger > capacity ? static_cast<char *>(std::realloc(text, larger)) : nullptr;
        if (!grown) std::free(text);
        text = grown;
        capacity = larger;
    }
    if (!text || std::ferror(stream)) return stopped(text, ReadEnd::unreadable);
    text[length] = '\0';
    return {text, length, ReadEnd::endOfFile};
}

} // namespace

FileText readWholeFile(const char *file, const ReadLimits &limits) {
    if (!file || !isRegularFile(file)) return {};
    std::FILE *stream = std::fopen(file, "rb");
    if (!stream) return {};
    const FileText result = readToEnd(stream, reportedSize(file), limits);
    std::fclose(stream);
    return result;
}

} // namespace tackle_detail

char *readFile(const char *file) {
    return tackle_detail::readWholeFile(file).text;
}

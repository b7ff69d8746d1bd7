// Internal: a whole file read into memory, with its length, for the shader loader and readFile.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tackle_detail {

// Why reading ended.
enum class ReadEnd {
    endOfFile,  // the whole file is in `text`
    unreadable, // not a readable regular file, a read error or no memory: `text` is null
    nulByte,    // stopped at a NUL byte, at offset `length`: `text` is null
    tooLong,    // stopped after more than the limit's bytes: `text` is null
};

struct FileText {
    char *text = nullptr; // malloc'd, zero-terminated after `length` bytes; null unless read whole
    std::size_t length = 0;
    ReadEnd end = ReadEnd::unreadable;
};

// How far to read: at most `maxLength` bytes, and, with `stopAtNul`, no further than a NUL byte.
struct ReadLimits {
    std::size_t maxLength = SIZE_MAX - 1;
    bool stopAtNul = false;
};

// Reads a regular file to its end, whatever size the system reports for it (files under /proc
// report 0), or until one of the limits is met. Anything that is not a readable regular file
// gives a null text.
FileText readWholeFile(const char *file, const ReadLimits &limits = {});

} // namespace tackle_detail

// Internal: a whole file read into memory, with its length, for the shader loader and readFile.
#pragma once

#include <cstddef>

namespace tackle_detail {

struct FileText {
    char *text = nullptr; // malloc'd, zero-terminated after `length` bytes; null when unreadable
    std::size_t length = 0;
};

// Reads a regular file to its end, whatever size the system reports for it (files under /proc
// report 0). Anything that is not a readable regular file gives a null text.
FileText readWholeFile(const char *file);

} // namespace tackle_detail

// The running program's directory on Windows: the folder of its .exe, which may lie on any path
// (long, or with characters outside the ANSI code page), so everything goes through UTF-16.
#include "../host.h"
#include "utf16.h"
#include "windows_api.h"

namespace wren {

bool programDirectory(std::string &path) {
    // GetModuleFileNameW cuts a name that does not fit: grow until it does (the longest is 32767).
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &name[0], DWORD(name.size()));
        if (length == 0) return false;
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        if (name.size() >= 32768) return false;
        name.resize(name.size() * 2);
    }
    const std::size_t slash = name.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return false;
    // A program at a drive's root keeps the separator ("C:\").
    name.erase(slash == 0 || name[slash - 1] == L':' ? slash + 1 : slash);
    path = win32::utf8FromWide(name);
    return true;
}

bool changeDirectory(const std::string &path) {
    return SetCurrentDirectoryW(win32::wideFromUtf8(path).c_str()) != 0;
}

} // namespace wren

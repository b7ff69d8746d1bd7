/*
 * Converts whole strings between UTF-8 and UTF-16 in two calls to Windows, one that measures and
 * one that fills a string of that size, and joins surrogate pairs by arithmetic. A conversion that
 * Windows refuses gives an empty string.
 */
#include "utf16.h"
#include "windows_api.h"

namespace wren::win32 {

std::wstring wideFromUtf8(const std::string &utf8) {
    if (utf8.empty()) return std::wstring();
    // The size is passed explicitly, so length counts no terminating null and a null inside the
    // text is converted like other characters.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], length);
    }
    return wide;
}

std::string utf8FromWide(const std::wstring &wide) {
    if (wide.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &utf8[0], length, nullptr,
                            nullptr);
    }
    return utf8;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

char32_t codePointOfUtf16(char32_t first, char32_t second) {
    if (first < 0xD800 || first > 0xDFFF) return first;
    if (!isHighSurrogate(first) || second < 0xDC00 || second > 0xDFFF) return 0;
    // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

} // namespace wren::win32

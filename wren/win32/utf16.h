// Text between the layer (UTF-8) and the Win32 API (UTF-16).
#pragma once

#include <string>

namespace wren::win32 {

// Valid UTF-8 as UTF-16 (the layer hands hosts valid UTF-8 only).
std::wstring wideFromUtf8(const std::string &utf8);
// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf8FromWide(const std::wstring &wide);

// Whether a UTF-16 code unit opens a surrogate pair.
bool isHighSurrogate(char32_t unit);
// The character of a code unit, or with `second` of a surrogate pair; 0 for an unpaired
// surrogate (a low one first, or a high one not followed by a low one).
char32_t codePointOfUtf16(char32_t first, char32_t second = 0);

} // namespace wren::win32

// Text between the layer (UTF-8) and the Win32 API (UTF-16).
#pragma once

#include <string>

namespace wren::win32 {

// Valid UTF-8 as UTF-16 (the layer hands hosts valid UTF-8 only).
std::wstring wideFromUtf8(const std::string &utf8);
// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf8FromWide(const std::wstring &wide);

} // namespace wren::win32

// Window titles as text for the window system: conversion to valid UTF-8, cutting at a character
// boundary, and the Latin-1 form 8-bit title properties need. Pure functions, no window system.
#pragma once

#include <cstddef>
#include <string>

namespace wren {

// Titles handed to a host are at most this long, in bytes; longer ones are cut.
constexpr std::size_t kMaxTitleBytes = 65536;

// Latin-1 bytes (each byte is the code point of its value) as UTF-8, cut to at most maxBytes.
std::string utf8FromLatin1(const char *text, std::size_t length, std::size_t maxBytes);

// The text itself when it is valid UTF-8, else its bytes read as Latin-1; as UTF-8 cut to at most
// maxBytes. A Latin-1 text with bytes of 0x80 and over is almost never valid UTF-8.
std::string utf8FromUtf8OrLatin1(const char *text, std::size_t length, std::size_t maxBytes);

// The text as valid UTF-8, cut to at most maxBytes. Each ill-formed part (a stray continuation
// byte, a truncated sequence, an overlong form, a surrogate, a code point above U+10FFFF)
// becomes U+FFFD, one per maximal ill-formed subsequence.
std::string validUtf8(const char *text, std::size_t length, std::size_t maxBytes);

// Valid UTF-8 cut to at most maxBytes bytes without splitting a character.
std::string truncatedUtf8(const std::string &utf8, std::size_t maxBytes);

// Valid UTF-8 in Latin-1: characters outside it become '?'.
std::string latin1FromUtf8(const std::string &utf8);

} // namespace wren

// UTF-8, decoded and encoded in one place for the whole layer (titles, typed characters).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace wren {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at text[i], with i advanced past it. Nullopt for an ill-formed start (a
// stray continuation byte, a truncated sequence, an overlong form, a surrogate, a code point above
// U+10FFFF), with i advanced past one maximal ill-formed subsequence: the bytes that could still
// have begun a well-formed character. i must be below length.
std::optional<char32_t> decodeUtf8(const unsigned char *text, std::size_t length, std::size_t &i);

// Appends the code point's UTF-8 form when the result stays within maxBytes; false (and nothing
// appended) when not.
bool appendUtf8(std::string &out, char32_t code, std::size_t maxBytes);

} // namespace wren

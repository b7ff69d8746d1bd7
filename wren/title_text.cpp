/*
 * Converts window titles between Latin-1 and UTF-8 and cuts them to a byte limit, with decodeUtf8
 * and appendUtf8 doing the work per character. Decoding moves the index itself, so the loops over
 * UTF-8 have no increment of their own.
 */
#include "title_text.h"
#include "utf8.h"

namespace wren {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character at text[i], advancing i past it; U+FFFD for an ill-formed part.
char32_t decodeOne(const unsigned char *text, std::size_t length, std::size_t &i) {
    return decodeUtf8(text, length, i).value_or(kReplacementCharacter);
}

} // namespace

std::string utf8FromLatin1(const char *text, std::size_t length, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        // The cast keeps bytes from 0x80 up in the range 0x80 to 0xFF; a signed char would widen
        // to a huge code point.
        if (!appendUtf8(out, static_cast<unsigned char>(text[i]), maxBytes)) break;
    }
    return out;
}

std::string utf8FromUtf8OrLatin1(const char *text, std::size_t length, std::size_t maxBytes) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    // A trial pass that keeps nothing: one ill-formed part anywhere makes the whole text Latin-1,
    // read again from its first byte.
    for (std::size_t i = 0; i < length;) {
        if (!decodeUtf8(bytes, length, i)) return utf8FromLatin1(text, length, maxBytes);
    }
    return truncatedUtf8(std::string(text, length), maxBytes);
}

std::string validUtf8(const char *text, std::size_t length, std::size_t maxBytes) {
    std::string out;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < length) {
        if (!appendUtf8(out, decodeOne(bytes, length, i), maxBytes)) break;
    }
    return out;
}

std::string truncatedUtf8(const std::string &utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    // utf8[end] is the first byte dropped, and a continuation byte there means the cut splits a
    // character. For 61 C3 A9 and a limit of 2, end steps back from A9 to C3 and only 61 is kept.
    std::size_t end = maxBytes;
    while (end > 0 && isContinuation(static_cast<unsigned char>(utf8[end]))) --end;
    return utf8.substr(0, end);
}

std::string latin1FromUtf8(const std::string &utf8) {
    std::string out;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t code = decodeOne(bytes, utf8.size(), i);
        out.push_back(code <= 0xFF ? char(code) : '?');
    }
    return out;
}

} // namespace wren

/*
 * Decodes and encodes single UTF-8 characters. The lead byte settles how many bytes follow and
 * which second bytes are allowed, so overlong forms, surrogates and values above U+10FFFF are
 * refused before a code point is built. Both functions work in steps: one advances the caller's
 * index, the other extends the caller's string.
 */
#include "utf8.h"

namespace wren {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<char32_t> decodeUtf8(const unsigned char *text, std::size_t length, std::size_t &i) {
    const unsigned char lead = text[i++];
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // overlong below U+0800
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;  // overlong below U+10000
        if (lead == 0xF4) high = 0x8F; // above U+10FFFF
    } else {
        return std::nullopt; // a continuation byte, C0, C1 or F5 and above
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= length) return std::nullopt;
        const unsigned char byte = text[i];
        const bool inRange = k == 0 ? byte >= low && byte <= high : isContinuation(byte);
        // The byte that does not fit is left unread, so the next call starts on it: E2 82 41 gives
        // nullopt with i at 41, which then decodes as 'A'.
        if (!inRange) return std::nullopt;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
        ++i;
    }
    return code;
}

bool appendUtf8(std::string &out, char32_t code, std::size_t maxBytes) {
    char bytes[4];
    std::size_t n = 0;
    if (code < 0x80) {
        bytes[n++] = char(code);
    } else if (code < 0x800) {
        bytes[n++] = char(0xC0 | (code >> 6));
        bytes[n++] = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes[n++] = char(0xE0 | (code >> 12));
        bytes[n++] = char(0x80 | ((code >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (code & 0x3F));
    } else {
        bytes[n++] = char(0xF0 | (code >> 18));
        bytes[n++] = char(0x80 | ((code >> 12) & 0x3F));
        bytes[n++] = char(0x80 | ((code >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (code & 0x3F));
    }
    // The limit covers what out already holds, and is tested before appending so that no partial
    // character is written.
    if (out.size() + n > maxBytes) return false;
    out.append(bytes, n);
    return true;
}

} // namespace wren

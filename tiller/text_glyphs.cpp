// Which glyph a text character is drawn with: its own where the font has one, else the
// replacement glyph, one per character (a well-formed UTF-8 sequence is one character).
#include "tiller_internal.h"

namespace tiller {

namespace {

bool hasTextGlyph(unsigned char c) {
    return (c >= ' ' && c <= '?') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes in the well-formed UTF-8 sequence at s (2 to 4), or 0 when none starts there: no
// overlong forms, no surrogates, nothing past U+10FFFF.
int utf8SequenceLength(const unsigned char *s) {
    const unsigned char lead = s[0];
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s[1] < low || s[1] > high) return 0;
    for (int i = 2; i < length; ++i)
        if (!isContinuation(s[i])) return 0; // the terminator ends the check too
    return length;
}

} // namespace

int textCells(const char *text) {
    if (text == nullptr) return 0;
    int cells = 0;
    while (*text != '\0' && cells < INT_MAX) {
        nextTextGlyph(text);
        ++cells;
    }
    return cells;
}

int nextTextGlyph(const char *&s) {
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(s);
    if (hasTextGlyph(bytes[0])) {
        ++s;
        return bytes[0];
    }
    const int length = utf8SequenceLength(bytes);
    s += length > 0 ? length : 1;
    return kReplacementGlyph;
}

} // namespace tiller

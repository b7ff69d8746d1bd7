#include "title_text.h"

namespace wren {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Appends the character when it fits in maxBytes; false (and nothing appended) when not.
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
    if (out.size() + n > maxBytes) return false;
    out.append(bytes, n);
    return true;
}

// Decodes one character at text[i], advancing i past it. An ill-formed start gives U+FFFD and
// skips only the bytes that could still have begun a well-formed sequence.
char32_t decodeOne(const unsigned char *text, std::size_t length, std::size_t &i) {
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
        return kReplacement; // a continuation byte, C0, C1 or F5 and above
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= length) return kReplacement;
        const unsigned char byte = text[i];
        const bool inRange = k == 0 ? byte >= low && byte <= high : isContinuation(byte);
        if (!inRange) return kReplacement;
        code = (code << 6) | (byte & 0x3F);
        ++i;
    }
    return code;
}

} // namespace

std::string utf8FromLatin1(const char *text, std::size_t length, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        if (!appendUtf8(out, static_cast<unsigned char>(text[i]), maxBytes)) break;
    }
    return out;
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

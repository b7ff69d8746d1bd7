// Compile-time conversion of glyphs drawn as text into 16-byte glyph bitmaps.
//
// A sheet draws up to eight glyphs side by side: sixteen strings, the top pixel row first, each
// holding the glyphs' rows of eight characters ('X' set, '.' clear) separated by one space.
#pragma once

#include "glyph_tables.h"

namespace tiller {

struct GlyphSheet {
    const char *rows[16]; // top row first
};

constexpr int kGlyphsPerSheet = 8;

// True when every row of the sheet holds exactly `count` glyph rows of 'X' and '.'.
constexpr bool sheetIsWellFormed(const GlyphSheet &sheet, int count) {
    for (const char *row : sheet.rows) {
        int length = 0;
        while (row[length] != '\0') ++length;
        if (length != count * 9 - 1) return false;
        for (int i = 0; i < length; ++i) {
            bool separator = i % 9 == 8;
            if (separator ? row[i] != ' ' : row[i] != 'X' && row[i] != '.') return false;
        }
    }
    return true;
}

// True when every sheet of a table of N glyphs is well formed (the last one may be partial).
template <std::size_t N, std::size_t S>
constexpr bool tableIsWellFormed(const GlyphSheet (&sheets)[S]) {
    if ((N + kGlyphsPerSheet - 1) / kGlyphsPerSheet != S) return false;
    for (std::size_t s = 0; s < S; ++s) {
        std::size_t rest = N - s * kGlyphsPerSheet;
        int count = static_cast<int>(rest < kGlyphsPerSheet ? rest : kGlyphsPerSheet);
        if (!sheetIsWellFormed(sheets[s], count)) return false;
    }
    return true;
}

// Glyph `index` of a sheet as bytes, bottom row first.
constexpr Glyph glyphFromSheet(const GlyphSheet &sheet, int index) {
    Glyph glyph{};
    for (int row = 0; row < 16; ++row) {
        unsigned char bits = 0;
        for (int p = 0; p < 8; ++p)
            if (sheet.rows[row][index * 9 + p] == 'X')
                bits |= static_cast<unsigned char>(0x80 >> p);
        glyph[15 - row] = bits;
    }
    return glyph;
}

// The first N glyphs of consecutive sheets, eight per sheet.
template <std::size_t N, std::size_t S>
constexpr GlyphTable<N> tableFromSheets(const GlyphSheet (&sheets)[S]) {
    GlyphTable<N> table{};
    for (std::size_t g = 0; g < N; ++g)
        table[g] =
            glyphFromSheet(sheets[g / kGlyphsPerSheet], static_cast<int>(g % kGlyphsPerSheet));
    return table;
}

// A glyph written as 32 hexadecimal digits, bottom row first.
constexpr Glyph glyphFromHex(const char *hex) {
    auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
    Glyph glyph{};
    for (int k = 0; k < 16; ++k)
        glyph[k] = static_cast<unsigned char>(digit(hex[2 * k]) * 16 + digit(hex[2 * k + 1]));
    return glyph;
}

constexpr bool sameGlyph(const Glyph &a, const Glyph &b) {
    for (int k = 0; k < 16; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

} // namespace tiller

// The built-in 8 x 16 bitmap font: 16 bytes per glyph, one byte per pixel row, the bottom row
// first, bit 7 the leftmost pixel. Rows 0..4 hold descenders, capitals and digits rows 5..15.
#pragma once

#include <array>
#include <cstddef>

namespace tiller {

using Glyph = std::array<unsigned char, 16>;
template <std::size_t N> using GlyphTable = std::array<Glyph, N>;

extern const GlyphTable<26> letters;    // 'A' .. 'Z'
extern const GlyphTable<26> lowletters; // 'a' .. 'z'
extern const GlyphTable<16> numletters; // '0' .. '9', ':' ';' '<' '=' '>' '?'
extern const GlyphTable<16>
    specialletters; // ' ' '!' '"' '#' '$' '%' '&' '\'' '(' ')' '*' '+' ',' '-' '.' '/'
extern const GlyphTable<29> guiletters; // widget shapes, codes 128 .. 156

} // namespace tiller

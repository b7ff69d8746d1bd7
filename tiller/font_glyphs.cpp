// The built-in font's glyphs. Text glyphs are drawn below as pictures (top row first, 'X' a set
// pixel) and turned into byte tables at compile time; the widget shapes are given as bytes.
#include "glyph_sheet.h"
#include "widget_glyphs.h"

namespace tiller {

namespace {

// 'A' .. 'Z'
constexpr GlyphSheet kCapitalSheets[] = {
    // A        B        C        D        E        F        G        H
    {{"...XX... XXXXXX.. ..XXXX.. XXXXX... XXXXXXXX XXXXXXXX ..XXXX.. XX....XX",
      "..XXXX.. XX...XX. .XX..XX. XX..XX.. XX...... XX...... .XX..XX. XX....XX",
      ".XX..XX. XX....XX XX....XX XX...XX. XX...... XX...... XX....XX XX....XX",
      "XX....XX XX....XX XX...... XX....XX XX...... XX...... XX...... XX....XX",
      "XX....XX XX...XX. XX...... XX....XX XX...... XX...... XX...... XX....XX",
      "XX....XX XXXXXX.. XX...... XX....XX XXXXXX.. XXXXXX.. XX..XXXX XXXXXXXX",
      "XXXXXXXX XX...XX. XX...... XX....XX XX...... XX...... XX....XX XX....XX",
      "XX....XX XX....XX XX...... XX....XX XX...... XX...... XX....XX XX....XX",
      "XX....XX XX....XX XX....XX XX...XX. XX...... XX...... XX....XX XX....XX",
      "XX....XX XX...XX. .XX..XX. XX..XX.. XX...... XX...... .XX..XX. XX....XX",
      "XX....XX XXXXXX.. ..XXXX.. XXXXX... XXXXXXXX XX...... ..XXXX.. XX....XX",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // I        J        K        L        M        N        O        P
    {{"..XXXX.. ...XXXXX XX....XX XX...... XX....XX XX....XX ..XXXX.. XXXXXX..",
      "...XX... .....XX. XX...XX. XX...... XXX..XXX XX....XX .XX..XX. XX...XX.",
      "...XX... .....XX. XX..XX.. XX...... XXXXXXXX XXX...XX XX....XX XX....XX",
      "...XX... .....XX. XX.XX... XX...... XX.XX.XX XXXX..XX XX....XX XX....XX",
      "...XX... .....XX. XXXX.... XX...... XX.XX.XX XX.XX.XX XX....XX XX...XX.",
      "...XX... .....XX. XXX..... XX...... XX....XX XX..XXXX XX....XX XXXXXX..",
      "...XX... .....XX. XXXX.... XX...... XX....XX XX...XXX XX....XX XX......",
      "...XX... .....XX. XX.XX... XX...... XX....XX XX....XX XX....XX XX......",
      "...XX... XX...XX. XX..XX.. XX...... XX....XX XX....XX XX....XX XX......",
      "...XX... XX...XX. XX...XX. XX...... XX....XX XX....XX .XX..XX. XX......",
      "..XXXX.. .XXXXX.. XX....XX XXXXXXXX XX....XX XX....XX ..XXXX.. XX......",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // Q        R        S        T        U        V        W        X
    {{"..XXXX.. XXXXXX.. ..XXXX.. XXXXXXXX XX....XX XX....XX XX....XX XX....XX",
      ".XX..XX. XX...XX. .XX..XX. ...XX... XX....XX XX....XX XX....XX XX....XX",
      "XX....XX XX....XX XX....XX ...XX... XX....XX XX....XX XX....XX .XX..XX.",
      "XX....XX XX....XX XX...... ...XX... XX....XX XX....XX XX....XX .XX..XX.",
      "XX....XX XX...XX. .XX..... ...XX... XX....XX XX....XX XX....XX ..XXXX..",
      "XX....XX XXXXXX.. ..XXXX.. ...XX... XX....XX .XX..XX. XX....XX ...XX...",
      "XX....XX XX.XX... .....XX. ...XX... XX....XX .XX..XX. XX.XX.XX ..XXXX..",
      "XX.XX.XX XX..XX.. ......XX ...XX... XX....XX .XX..XX. XX.XX.XX .XX..XX.",
      "XX..XXX. XX...XX. XX....XX ...XX... XX....XX ..XXXX.. XXXXXXXX .XX..XX.",
      ".XX..XX. XX....XX .XX..XX. ...XX... .XX..XX. ..XXXX.. XXX..XXX XX....XX",
      "..XXX.XX XX....XX ..XXXX.. ...XX... ..XXXX.. ...XX... XX....XX XX....XX",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // Y        Z
    {{"XX....XX XXXXXXXX", "XX....XX ......XX", ".XX..XX. .....XX.", ".XX..XX. .....XX.",
      "..XXXX.. ....XX..", "...XX... ...XX...", "...XX... ..XX....", "...XX... .XX.....",
      "...XX... .XX.....", "...XX... XX......", "...XX... XXXXXXXX", "........ ........",
      "........ ........", "........ ........", "........ ........", "........ ........"}},
};

// 'a' .. 'z'
constexpr GlyphSheet kLowerCaseSheets[] = {
    // a        b        c        d        e        f        g        h
    {{"........ XX...... ........ ......XX ........ ...XXXX. ........ XX......",
      "........ XX...... ........ ......XX ........ ..XX..XX ........ XX......",
      "........ XX...... ........ ......XX ........ ..XX.... ........ XX......",
      "........ XX...... ........ ......XX ........ ..XX.... ........ XX......",
      ".XXXXXX. XXXXXXX. .XXXXXX. .XXXXXXX .XXXXXX. XXXXXX.. .XXXXXX. XXXXXXX.",
      "......XX XX....XX XX....XX XX....XX XX....XX ..XX.... XX....XX XX....XX",
      ".XXXXXXX XX....XX XX...... XX....XX XX....XX ..XX.... XX....XX XX....XX",
      "XX....XX XX....XX XX...... XX....XX XXXXXXXX ..XX.... XX....XX XX....XX",
      "XX....XX XX....XX XX...... XX....XX XX...... ..XX.... XX....XX XX....XX",
      "XX....XX XX....XX XX....XX XX....XX XX...... ..XX.... XX....XX XX....XX",
      ".XXXXXXX XXXXXXX. .XXXXXX. .XXXXXXX .XXXXXX. ..XX.... .XXXXXXX XX....XX",
      "........ ........ ........ ........ ........ ........ ......XX ........",
      "........ ........ ........ ........ ........ ........ .XXXXXXX ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // i        j        k        l        m        n        o        p
    {{"........ ........ XX...... ..XXX... ........ ........ ........ ........",
      "...XX... .....XX. XX...... ...XX... ........ ........ ........ ........",
      "...XX... .....XX. XX...... ...XX... ........ ........ ........ ........",
      "........ ........ XX...... ...XX... ........ ........ ........ ........",
      "..XXX... ....XXX. XX...XX. ...XX... XXXXXXX. XXXXXXX. .XXXXXX. XXXXXXX.",
      "...XX... .....XX. XX..XX.. ...XX... XX.XX.XX XX....XX XX....XX XX....XX",
      "...XX... .....XX. XX.XX... ...XX... XX.XX.XX XX....XX XX....XX XX....XX",
      "...XX... .....XX. XXXX.... ...XX... XX.XX.XX XX....XX XX....XX XX....XX",
      "...XX... .....XX. XX.XX... ...XX... XX.XX.XX XX....XX XX....XX XX....XX",
      "...XX... .....XX. XX..XX.. ...XX... XX.XX.XX XX....XX XX....XX XX....XX",
      "..XXXX.. .....XX. XX...XX. ..XXXX.. XX.XX.XX XX....XX .XXXXXX. XXXXXXX.",
      "........ XX...XX. ........ ........ ........ ........ ........ XX......",
      "........ .XXXXX.. ........ ........ ........ ........ ........ XX......",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // q        r        s        t        u        v        w        x
    {{"........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ..XX.... ........ ........ ........ ........",
      "........ ........ ........ ..XX.... ........ ........ ........ ........",
      "........ ........ ........ ..XX.... ........ ........ ........ ........",
      ".XXXXXXX XX.XXXX. .XXXXXX. XXXXXX.. XX....XX XX....XX XX....XX XX....XX",
      "XX....XX XXXX..XX XX...... ..XX.... XX....XX XX....XX XX....XX .XX..XX.",
      "XX....XX XXX..... XX...... ..XX.... XX....XX .XX..XX. XX.XX.XX ..XXXX..",
      "XX....XX XX...... .XXXXXX. ..XX.... XX....XX .XX..XX. XX.XX.XX ...XX...",
      "XX....XX XX...... ......XX ..XX.... XX....XX ..XXXX.. XX.XX.XX ..XXXX..",
      "XX....XX XX...... ......XX ..XX.... XX....XX ..XXXX.. XXXXXXXX .XX..XX.",
      ".XXXXXXX XX...... XXXXXXX. ...XXXX. .XXXXXXX ...XX... .XX..XX. XX....XX",
      "......XX ........ ........ ........ ........ ........ ........ ........",
      "......XX ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // y        z
    {{"........ ........", "........ ........", "........ ........", "........ ........",
      "XX....XX XXXXXXXX", "XX....XX .....XX.", "XX....XX ....XX..", "XX....XX ...XX...",
      "XX....XX ..XX....", "XX....XX .XX.....", ".XXXXXXX XXXXXXXX", "......XX ........",
      ".XXXXXX. ........", "........ ........", "........ ........", "........ ........"}},
};

// '0' .. '9' and : ; < = > ?
constexpr GlyphSheet kDigitSheets[] = {
    // 0        1        2        3        4        5        6        7
    {{"..XXXX.. ...XX... ..XXXX.. ..XXXX.. ....XX.. .XXXXXX. ..XXXX.. .XXXXXX.",
      ".XX..XX. ..XXX... .XX..XX. .XX..XX. ...XXX.. .XX..... .XX..XX. .....XX.",
      ".XX..XX. .XXXX... .....XX. .....XX. ..XXXX.. .XX..... .XX..... .....XX.",
      ".XX..XX. ...XX... .....XX. .....XX. .XX.XX.. .XX..... .XX..... ....XX..",
      ".XX..XX. ...XX... ....XX.. .....XX. .XX.XX.. .XX..... .XX..... ....XX..",
      ".XX..XX. ...XX... ...XX... ...XXX.. .XX.XX.. .XXXXX.. .XXXXX.. ...XX...",
      ".XX..XX. ...XX... ..XX.... .....XX. .XXXXXX. .....XX. .XX..XX. ...XX...",
      ".XX..XX. ...XX... .XX..... .....XX. ....XX.. .....XX. .XX..XX. ...XX...",
      ".XX..XX. ...XX... .XX..... .....XX. ....XX.. .....XX. .XX..XX. ...XX...",
      ".XX..XX. ...XX... .XX..... .XX..XX. ....XX.. .XX..XX. .XX..XX. ...XX...",
      "..XXXX.. .XXXXXX. .XXXXXX. ..XXXX.. ....XX.. ..XXXX.. ..XXXX.. ...XX...",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // 8        9        :        ;        <        =        >        ?
    {{"..XXXX.. ..XXXX.. ........ ........ ........ ........ ........ ..XXXX..",
      ".XX..XX. .XX..XX. ........ ........ .....XX. ........ .XX..... .XX..XX.",
      ".XX..XX. .XX..XX. ........ ........ ....XX.. ........ ..XX.... .....XX.",
      ".XX..XX. .XX..XX. ........ ........ ...XX... .XXXXXX. ...XX... .....XX.",
      ".XX..XX. .XX..XX. ...XX... ...XX... ..XX.... ........ ....XX.. ....XX..",
      "..XXXX.. ..XXXXX. ...XX... ...XX... .XX..... ........ .....XX. ...XX...",
      ".XX..XX. .....XX. ........ ........ ..XX.... .XXXXXX. ....XX.. ...XX...",
      ".XX..XX. .....XX. ........ ........ ...XX... ........ ...XX... ...XX...",
      ".XX..XX. .....XX. ........ ........ ....XX.. ........ ..XX.... ........",
      ".XX..XX. .XX..XX. ...XX... ...XX... .....XX. ........ .XX..... ...XX...",
      "..XXXX.. ..XXXX.. ...XX... ...XX... ........ ........ ........ ...XX...",
      "........ ........ ........ ..XX.... ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
};

// space and ! " # $ % & ' ( ) * + , - . /
constexpr GlyphSheet kPunctuationSheets[] = {
    //          !        "        #        $        %        &        '
    {{"........ ...XX... .XX..XX. ........ ...XX... .XX...XX ..XXX... ...XX...",
      "........ ...XX... .XX..XX. .XX..XX. .XXXXXX. XXXX..XX .XX.XX.. ...XX...",
      "........ ...XX... .XX..XX. .XX..XX. XX.XX.XX XXXX.XX. .XX.XX.. ..XX....",
      "........ ...XX... ........ XXXXXXXX XX.XX... .XX..XX. .XX.XX.. ........",
      "........ ...XX... ........ .XX..XX. XX.XX... ....XX.. ..XXX... ........",
      "........ ...XX... ........ .XX..XX. .XXXXXX. ...XX... .XXX..XX ........",
      "........ ...XX... ........ .XX..XX. ...XX.XX ..XX.... XX.XX.XX ........",
      "........ ...XX... ........ XXXXXXXX ...XX.XX .XX..XX. XX..XXX. ........",
      "........ ........ ........ .XX..XX. XX.XX.XX .XX.XXXX XX...XX. ........",
      "........ ...XX... ........ .XX..XX. .XXXXXX. XX..XXXX XX..XXXX ........",
      "........ ...XX... ........ ........ ...XX... XX...XX. .XXXX.XX ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
    // (        )        *        +        ,        -        .        /
    {{".....XX. .XX..... ........ ........ ........ ........ ........ ......XX",
      "....XX.. ..XX.... ........ ........ ........ ........ ........ .....XX.",
      "...XX... ...XX... ...XX... ...XX... ........ ........ ........ .....XX.",
      "..XX.... ....XX.. XX.XX.XX ...XX... ........ ........ ........ ....XX..",
      "..XX.... ....XX.. .XXXXXX. ...XX... ........ ........ ........ ....XX..",
      "..XX.... ....XX.. ..XXXX.. XXXXXXXX ........ .XXXXXX. ........ ...XX...",
      "..XX.... ....XX.. .XXXXXX. ...XX... ........ ........ ........ ..XX....",
      "..XX.... ....XX.. XX.XX.XX ...XX... ........ ........ ........ ..XX....",
      "...XX... ...XX... ...XX... ...XX... ........ ........ ........ .XX.....",
      "....XX.. ..XX.... ........ ........ ...XX... ........ ...XX... .XX.....",
      ".....XX. .XX..... ........ ........ ...XX... ........ ...XX... XX......",
      "........ ........ ........ ........ ..XX.... ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........",
      "........ ........ ........ ........ ........ ........ ........ ........"}},
};
// Widget shapes, codes 128 .. 156, 32 hexadecimal digits each, bottom row first.
constexpr GlyphTable<29> kWidgetGlyphs = {
    glyphFromHex("0000000000000000ffffffffffffffff"), // 128 upper half solid
    glyphFromHex("ff8080808080808080808080808080ff"), // 129 square outline, left
    glyphFromHex("ff0101010101010101010101010101ff"), // 130 square outline, right
    glyphFromHex("ffe0f0b89c8e878383878e9cb8f0e0ff"), // 131 crossed square, left
    glyphFromHex("ff070f1d3971e1c1c1e171391d0f07ff"), // 132 crossed square, right
    glyphFromHex("ffffffffffffffffffffffffffffffff"), // 133 solid cell
    glyphFromHex("ffffffffffffffffffffffffffffffff"), // 134 solid cell
    glyphFromHex("00000000000000ff000000ff00000000"), // 135 rail middle
    glyphFromHex("000000000000007f8080807f00000000"), // 136 rail left end
    glyphFromHex("00000000000000fe010101fe00000000"), // 137 rail right end
    glyphFromHex("0000000000000000ffffff0000000000"), // 138 rail inside
    glyphFromHex("07182040408080808080804040201807"), // 139 circle outline, left
    glyphFromHex("e01804020201010101010102020418e0"), // 140 circle outline, right
    glyphFromHex("00071f3f3f7f7f7f7f7f7f3f3f1f0700"), // 141 circle inside, left
    glyphFromHex("00e0f8fcfcfefefefefefefcfcf8e000"), // 142 circle inside, right
    glyphFromHex("0000030f1f1f3f3f3f3f1f1f0f030000"), // 143 selection dot, left
    glyphFromHex("0000c0f0f8f8fcfcfcfcf8f8f0c00000"), // 144 selection dot, right
    glyphFromHex("000000003c4281818181818181423c00"), // 145 knob outline
    glyphFromHex("000000003c7e7e7e7e7e7e7e7e3c0000"), // 146 knob inside
    glyphFromHex("07182040408080804040201008040201"), // 147 drop outline, left
    glyphFromHex("e0180402020101010202040810204080"), // 148 drop outline, right
    glyphFromHex("00071f3f3f7f7f7f3f3f1f0f07030100"), // 149 drop inside, left
    glyphFromHex("00e0f8fcfcfefefefcfcf8f0e0c08000"), // 150 drop inside, right
    glyphFromHex("ff0000000000000000000000000000ff"), // 151 button middle
    glyphFromHex("00ffffffffffffffffffffffffffff00"), // 152 button middle inside
    glyphFromHex("80c0e0b0988c868383868c98b0e0c080"), // 153 triangle pointing right
    glyphFromHex("0103070d193161c1c16131190d070301"), // 154 triangle pointing left
    glyphFromHex("000000406070787c7c78706040000000"), // 155 right triangle inside
    glyphFromHex("00000002060e1e3e3e1e0e0602000000"), // 156 left triangle inside
};

// Last - First + 1 counts both ends: the table above runs from 128 to 156, and 156 - 128 + 1 = 29.
// A new widget code therefore needs its bytes, the 29 in the type here and in guiletters below,
// and the named codes changed together. If size and codes drift apart, the build stops here,
// before an index taken as code - First could run past the table. Only the lengths are compared; a
// shape in the wrong row goes unnoticed, so the rows must keep the order of the codes.
static_assert(kWidgetGlyphs.size() == glyph::Last - glyph::First + 1,
              "one widget glyph per named code");

// The 26 is written by hand and has to fit the sheets: three with eight letters and a last one
// with Y and Z, 3 * 8 + 2 = 26. A sheet has sixteen strings, one for each pixel row. A cell takes
// eight characters and a space parts it from the next, so a full row is 8 * 8 + 7 = 71 characters
// long, and a row of the Y and Z sheet 2 * 8 + 1 = 17.
static_assert(tableIsWellFormed<26>(kCapitalSheets), "capital sheets are malformed");
// Split like the capitals, with y and z alone in the last sheet. The letters stand on the eleventh
// row from the top; g, j, p, q and y go on into the twelfth and thirteenth. The last three rows
// are blank in all the text pictures, and a new picture should keep to the same base row, or it
// will sit higher or lower than its neighbours.
static_assert(tableIsWellFormed<26>(kLowerCaseSheets), "lower-case sheets are malformed");
// Two full sheets, 2 * 8 = 16 cells. They hold more than digits because the characters follow
// ASCII without a gap, from '0' at 48 to '?' at 63. Position is code minus 48, so '9' is cell 9,
// ':' cell 10 and '?' cell 15. Removing one of the signs would shift those after it.
static_assert(tableIsWellFormed<16>(kDigitSheets), "digit sheets are malformed");
// The sixteen characters from space at 32 to '/' at 47, which is the code just before '0'.
// Together with the digit sheets they cover 32 to 63 without a gap. The blank first cell is the
// space and has to stay, because it keeps '!' at position 1.
static_assert(tableIsWellFormed<16>(kPunctuationSheets), "punctuation sheets are malformed");

// The index is the letter's distance from 'A'. In reading order 'J' is the second cell of the
// second sheet, 8 + 1 = 9, and 'J' - 'A' is 9 as well. The conversion also turns each picture
// over: the sheets start with the top row, the finished bytes with the bottom row. Within a row
// the left pixel is the highest bit, so "XX....XX" is 1100 0011, or c3.
constexpr GlyphTable<26> kLetters = tableFromSheets<26>(kCapitalSheets);
// Counted from 'a': 'q' opens the third sheet, 2 * 8 = 16, and 'q' - 'a' is 113 - 97 = 16. As the
// table is constexpr, a conversion that cannot be worked out at compile time is a build error and
// not a failure at start-up, and the assertions below can read single glyphs from it.
constexpr GlyphTable<26> kLowLetters = tableFromSheets<26>(kLowerCaseSheets);
// Counted from '0': '<' is the fifth cell of the second sheet, 8 + 4 = 12, and its code gives 60 -
// 48 = 12.
constexpr GlyphTable<16> kNumLetters = tableFromSheets<16>(kDigitSheets);
// Counted from the space: '+' is the fourth cell of the second sheet, 8 + 3 = 11, and its code
// gives 43 - 32 = 11. The four tables hold 26 + 26 + 16 + 16 = 84 glyphs. They have no picture for
// '@', for the signs from '[' to '`' or for those from '{' to '~', so code that picks a table by
// character has to deal with these separately.
constexpr GlyphTable<16> kSpecialLetters = tableFromSheets<16>(kPunctuationSheets);

// The glyphs whose bytes are fixed must come out of the pictures exactly.
static_assert(sameGlyph(kSpecialLetters[0], glyphFromHex("00000000000000000000000000000000")));
// The '!' shows the row order, since it is not the same upside down. From the bottom come five
// blank rows, two rows "...XX..." for the dot, one blank row and eight more rows of the stroke:
// five times 00, 18 18, 00, then eight times 18, sixteen bytes in all. A table built from the top
// row down would fail here.
static_assert(sameGlyph(kSpecialLetters[1], glyphFromHex("00000000001818001818181818181818")));
// The '0' from the bottom: five blank rows, "..XXXX.." as 3c, nine rows ".XX..XX." as 66, and 3c
// again for the top. That is 5 + 1 + 9 + 1 = 16 bytes.
static_assert(sameGlyph(kNumLetters[0], glyphFromHex("00000000003c6666666666666666663c")));
// The 'A' from the bottom: five blank rows, four rows c3 for the legs, ff for the crossbar, three
// more c3, then 66, 3c and 18 narrowing to the tip. Whoever redraws this letter has to change the
// bytes here as well, or the build fails; the same holds for the other glyphs pinned in this
// group.
static_assert(sameGlyph(kLetters[0], glyphFromHex("0000000000c3c3c3c3ffc3c3c3663c18")));
// The 'g' is the seventh cell, 'g' - 'a' = 6, so this pin also shows that cells are taken from the
// right column. It reaches below the base row: after three blank rows come 7f and 03 for the tail,
// then 7f, five rows c3 and 7e for the bowl, and four blank rows on top.
static_assert(sameGlyph(kLowLetters['g' - 'a'], glyphFromHex("0000007f037fc3c3c3c3c37e00000000")));

} // namespace

// The tables above are private to this file; these are the names meant for the rest of the
// program. In C++ a const at namespace scope is private to its file as well, unless an earlier
// declaration makes it extern, so the declarations in the included headers must stay in step with
// these types and sizes.
const GlyphTable<26> letters = kLetters;
// Has the same type as letters, so exchanging the two sources would compile, and the assertions
// would not notice, as they look at the private tables only.
const GlyphTable<26> lowletters = kLowLetters;
// Index 0 is '0' and index 15 is '?'. This table and the next also share one type, so the same
// care is needed with their sources.
const GlyphTable<16> numletters = kNumLetters;
// Index 0 is the space and index 15 is '/'.
const GlyphTable<16> specialletters = kSpecialLetters;
// Indexed from code 128, so the knob outline, 145, is at 145 - 128 = 17. Its source was written as
// bytes with the bottom row first, the order the converted text tables have too, so all five
// tables can be read in the same way.
const GlyphTable<29> guiletters = kWidgetGlyphs;

} // namespace tiller

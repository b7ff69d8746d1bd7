#include "x11_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace wren::x11 {

namespace {

struct KeyCodeEntry {
    KeySym keysym;
    unsigned short code;
};

// Keys whose characters on the reference platform lie outside its 8-bit character set: they
// always reach the layer as key codes.
constexpr KeyCodeEntry kFunctionKeys[] = {
    {XK_F1, 122},      {XK_F2, 120},       {XK_F3, 99},         {XK_F4, 118},
    {XK_F5, 96},       {XK_F6, 97},        {XK_F7, 98},         {XK_F8, 100},
    {XK_F9, 101},      {XK_F10, 109},      {XK_F11, 103},       {XK_F12, 111},
    {XK_F13, 105},     {XK_F14, 107},      {XK_F15, 113},       {XK_F16, 106},
    {XK_F17, 64},      {XK_F18, 79},       {XK_F19, 80},        {XK_F20, 90},
    {XK_Insert, 114},  {XK_Help, 114},     {XK_Home, 115},      {XK_Prior, 116},
    {XK_Delete, 117},  {XK_End, 119},      {XK_Next, 121},      {XK_Left, 123},
    {XK_Right, 124},   {XK_Down, 125},     {XK_Up, 126},        {XK_KP_Insert, 114},
    {XK_KP_Home, 115}, {XK_KP_Prior, 116}, {XK_KP_Delete, 117}, {XK_KP_End, 119},
    {XK_KP_Next, 121}, {XK_KP_Left, 123},  {XK_KP_Right, 124},  {XK_KP_Down, 125},
    {XK_KP_Up, 126},   {XK_Clear, 71},     {XK_KP_Begin, 71},
};

// Keys with characters, used when a character does not fit the 8-bit set.
constexpr KeyCodeEntry kCharacterKeys[] = {
    {XK_a, 0},
    {XK_s, 1},
    {XK_d, 2},
    {XK_f, 3},
    {XK_h, 4},
    {XK_g, 5},
    {XK_z, 6},
    {XK_x, 7},
    {XK_c, 8},
    {XK_v, 9},
    {XK_b, 11},
    {XK_q, 12},
    {XK_w, 13},
    {XK_e, 14},
    {XK_r, 15},
    {XK_y, 16},
    {XK_t, 17},
    {XK_1, 18},
    {XK_2, 19},
    {XK_3, 20},
    {XK_4, 21},
    {XK_6, 22},
    {XK_5, 23},
    {XK_equal, 24},
    {XK_9, 25},
    {XK_7, 26},
    {XK_minus, 27},
    {XK_8, 28},
    {XK_0, 29},
    {XK_bracketright, 30},
    {XK_o, 31},
    {XK_u, 32},
    {XK_bracketleft, 33},
    {XK_i, 34},
    {XK_p, 35},
    {XK_Return, 36},
    {XK_l, 37},
    {XK_j, 38},
    {XK_apostrophe, 39},
    {XK_k, 40},
    {XK_semicolon, 41},
    {XK_backslash, 42},
    {XK_comma, 43},
    {XK_slash, 44},
    {XK_n, 45},
    {XK_m, 46},
    {XK_period, 47},
    {XK_Tab, 48},
    {XK_space, 49},
    {XK_grave, 50},
    {XK_BackSpace, 51},
    {XK_Escape, 53},
    {XK_KP_Decimal, 65},
    {XK_KP_Multiply, 67},
    {XK_KP_Add, 69},
    {XK_KP_Divide, 75},
    {XK_KP_Enter, 76},
    {XK_KP_Subtract, 78},
    {XK_KP_Equal, 81},
    {XK_KP_0, 82},
    {XK_KP_1, 83},
    {XK_KP_2, 84},
    {XK_KP_3, 85},
    {XK_KP_4, 86},
    {XK_KP_5, 87},
    {XK_KP_6, 88},
    {XK_KP_7, 89},
    {XK_KP_8, 91},
    {XK_KP_9, 92},
};

// Keys whose character on the reference platform differs from the one X gives.
struct CharacterOverride {
    KeySym keysym;
    char character;
};
constexpr CharacterOverride kCharacterOverrides[] = {
    {XK_BackSpace, 0x7F},    // the reference keyboard's delete-backward key
    {XK_ISO_Left_Tab, 0x19}, // Shift-Tab gives back-tab
    {XK_KP_Enter, 0x03},     // the keypad's enter key
};

template <std::size_t N>
std::optional<unsigned short> lookUp(const KeyCodeEntry (&table)[N], KeySym keysym) {
    for (const KeyCodeEntry &entry : table) {
        if (entry.keysym == keysym) return entry.code;
    }
    return std::nullopt;
}

bool isFunctionKey(KeySym keysym) {
    return lookUp(kFunctionKeys, keysym).has_value();
}

// Character keysyms: the legacy character sets below 0xFF00 and the Unicode range.
bool isCharacterKeysym(KeySym keysym) {
    return keysym < 0xFF00 || (keysym & 0xFF000000UL) == 0x01000000UL;
}

// The code point the UTF-8 text starts with, or -1 when it does not start with a valid one.
long firstUtf8CodePoint(const unsigned char *text, int length) {
    const unsigned char lead = text[0];
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF5   ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC2 ? 1
                                     : -1;
    if (extra < 0 || length < extra + 1) return -1;
    long code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((text[i] & 0xC0) != 0x80) return -1;
        code = (code << 6) | (text[i] & 0x3F);
    }
    return code;
}

// The Latin-1 character a keysym stands for, or -1.
long latin1OfKeysym(KeySym keysym) {
    if (keysym >= 0x20 && keysym <= 0xFF) return long(keysym);
    if (keysym >= 0x010000A0UL && keysym <= 0x010000FFUL) return long(keysym & 0xFF);
    return -1;
}

// XLookupString writes in the encoding of the program's locale. Brings the text back to at most
// one Latin-1 byte: 0 when the character has no Latin-1 form.
int toLatin1(char *buffer, int length, KeySym keysym) {
    if (length <= 1) return length; // ASCII, or Latin-1 itself in the C and Latin-1 locales
    const auto *bytes = reinterpret_cast<const unsigned char *>(buffer);
    long code = firstUtf8CodePoint(bytes, length);
    if (code < 0) code = latin1OfKeysym(keysym); // a locale encoding other than UTF-8
    if (code < 0 || code > 0xFF) return 0;
    buffer[0] = static_cast<char>(static_cast<unsigned char>(code));
    return 1;
}

} // namespace

std::optional<unsigned short> referenceKeyCode(KeySym keysym) {
    if (auto code = lookUp(kFunctionKeys, keysym)) return code;
    if (keysym >= XK_A && keysym <= XK_Z) keysym += XK_a - XK_A;
    return lookUp(kCharacterKeys, keysym);
}

std::optional<KeyEvent> translateKey(XKeyEvent &event, int viewHeight) {
    const KeySym base = XLookupKeysym(&event, 0);
    if (IsModifierKey(base)) return std::nullopt;

    char buffer[16];
    KeySym keysym = NoSymbol;
    int length = XLookupString(&event, buffer, sizeof buffer, &keysym, nullptr);
    if (keysym == NoSymbol) keysym = base;
    length = toLatin1(buffer, length, keysym);

    KeyEvent key;
    key.locationInWindow = Point{double(event.x), double(viewHeight - event.y)};
    for (const CharacterOverride &override : kCharacterOverrides) {
        if (override.keysym == keysym) {
            key.converted = true;
            key.characters.assign(1, override.character);
            return key;
        }
    }
    if (isFunctionKey(keysym) || (length == 0 && isCharacterKeysym(keysym))) {
        // No 8-bit character: name the key itself.
        std::optional<unsigned short> code = referenceKeyCode(keysym);
        if (!code) code = referenceKeyCode(base);
        if (!code) return std::nullopt;
        key.converted = false;
        key.keyCode = *code;
        return key;
    }
    if (length == 0 && !isCharacterKeysym(keysym)) {
        // A key without a character that the reference keyboard does not have.
        return std::nullopt;
    }
    key.converted = true;
    key.characters.assign(buffer, std::size_t(length));
    return key;
}

unsigned long modifierFlags(unsigned int state) {
    unsigned long flags = 0;
    if (state & ShiftMask) flags |= kShiftKeyMask;
    if (state & ControlMask) flags |= kControlKeyMask;
    if (state & Mod1Mask) flags |= kOptionKeyMask;
    return flags;
}

unsigned long keyEquivalentFlags(unsigned int state) {
    unsigned long flags = 0;
    if (state & ShiftMask) flags |= kShiftKeyMask;
    if (state & ControlMask) flags |= kCommandKeyMask;
    if (state & Mod1Mask) flags |= kOptionKeyMask;
    return flags;
}

char unmodifiedCharacter(XKeyEvent &event) {
    const KeySym base = XLookupKeysym(&event, 0);
    return base >= 0x20 && base <= 0x7E ? char(base) : 0;
}

} // namespace wren::x11

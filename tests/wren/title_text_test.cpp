// Title text without a window system: conversion to valid UTF-8, cutting, the Latin-1 form.
#include "title_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD

TEST(WrenTitleText, Utf8IsValidatedOneReplacementPerIllFormedPart) {
    struct Case {
        std::string in, out;
    };
    const std::string r = kReplacement;
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\x80", r},                         // stray continuation byte
        {"a\xC3", "a" + r},                  // truncated at the end
        {"\xE2\x82z", r + "z"},              // truncated: the two bytes are one part
        {"\xC0\x80", r + r},                 // overlong NUL: C0 never starts a character
        {"\xE0\x80\x80", r + r + r},         // overlong three-byte form
        {"\xF0\x80\x80\x80", r + r + r + r}, // overlong four-byte form
        {"\xED\xA0\x80", r + r + r},         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
        {"\xF5\xFF\xFE", r + r + r},         // bytes that never occur
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wren::validUtf8(c.in.data(), c.in.size(), 1000), c.out) << c.in;
    }
}

TEST(WrenTitleText, CuttingKeepsWholeCharacters) {
    const std::string text = "ab\xC3\xBC\xE2\x82\xAC"; // a b u-umlaut euro: 1 1 2 3 bytes
    struct Case {
        std::size_t maxBytes;
        std::string kept;
    };
    for (const Case &c : {Case{0, ""}, Case{2, "ab"}, Case{3, "ab"}, Case{4, "ab\xC3\xBC"},
                          Case{6, "ab\xC3\xBC"}, Case{7, text}, Case{100, text}}) {
        EXPECT_EQ(wren::truncatedUtf8(text, c.maxBytes), c.kept) << c.maxBytes;
        EXPECT_EQ(wren::validUtf8(text.data(), text.size(), c.maxBytes), c.kept) << c.maxBytes;
    }
    // A replacement character that does not fit is left out whole too.
    EXPECT_EQ(wren::validUtf8("a\xFF", 2, 3), "a");
}

TEST(WrenTitleText, Latin1BothWays) {
    const std::string latin1 = "Schatten \xFC\xFF";
    EXPECT_EQ(wren::utf8FromLatin1(latin1.data(), latin1.size(), 100), "Schatten \xC3\xBC\xC3\xBF");
    EXPECT_EQ(wren::utf8FromLatin1(latin1.data(), latin1.size(), 10), "Schatten ");
    EXPECT_EQ(wren::latin1FromUtf8("Schatten \xC3\xBC\xE2\x82\xAC" + kReplacement),
              "Schatten \xFC??");
}

// glutCreateWindow's reading: UTF-8 when the whole title is valid UTF-8, else Latin-1.
TEST(WrenTitleText, Utf8WhenValidElseLatin1) {
    struct Case {
        std::string in, out;
        std::size_t maxBytes = 100;
    };
    const Case cases[] = {
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         "Gr\xC3\xB6\xC3\x9F"
         "e"}, // UTF-8 stays
        {"Gr\xF6\xDF"
         "e",
         "Gr\xC3\xB6\xC3\x9F"
         "e"}, // Latin-1 is converted
        {"plain", "plain"},
        {"\xC3\xB6\xC3", "\xC3\x83\xC2\xB6\xC3\x83"},    // one ill-formed part: all Latin-1
        {"\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC", 5}, // cut at a whole character
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wren::utf8FromUtf8OrLatin1(c.in.data(), c.in.size(), c.maxBytes), c.out) << c.in;
    }
}

} // namespace

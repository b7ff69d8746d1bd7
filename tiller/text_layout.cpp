// Splitting texts into lines, measuring them, and the numbers of the display widgets.
#include "tiller_internal.h"

#include <cstdio>

namespace tiller {

// Cuts text into lines without copying and formats display numbers. nextTextLine is called
// repeatedly with the same pos, starting at 0, until it returns false; GetTextDimensions measures
// a text that way.
static bool isBreak(char c) {
    return c == '\n' || c == '\r';
}

bool nextTextLine(const char *text, int &pos, int maxLength, TextLine &line) {
    if (text == nullptr || text[pos] == '\0') return false;
    int length = 0;
    while (text[pos + length] != '\0' && !isBreak(text[pos + length]) &&
           (maxLength <= 0 || length < maxLength))
        ++length;
    // The line points into text and has no terminator of its own, so its length must be used.
    line = {text + pos, length};
    pos += length;
    if (isBreak(text[pos])) {
        char first = text[pos++];
        // Two equal breaks are not a pair: "a\n\nb" gives an empty middle line.
        if (isBreak(text[pos]) && text[pos] != first) ++pos; // "\r\n" or "\n\r": one break
    }
    return true;
}

int formatItemNumber(const Item &item, char *buffer, int size) {
    if (size <= 0) return 0;
    int written = 0;
    if (item.kind == DisplayInt && item.variable.intValue != nullptr)
        written = std::snprintf(buffer, size, "%d", *item.variable.intValue);
    else if (item.kind == DisplayFloat && item.variable.floatValue != nullptr)
        written = std::snprintf(buffer, size, "%g", static_cast<double>(*item.variable.floatValue));
    else
        buffer[0] = '\0';
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // snprintf reports the untruncated length: 12345 with size 4 stores "123" and returns 3.
    return written < size ? written : size - 1;
}

} // namespace tiller

using namespace tiller;

void GetTextDimensions(const char *text, int *columns, int *lines) {
    int widest = 0;
    int count = 0;
    int pos = 0;
    TextLine line;
    while (nextTextLine(text, pos, 0, line)) {
        // Starting widest at 0 keeps an empty line's -1 out.
        if (line.length - 1 > widest) widest = line.length - 1;
        ++count;
    }
    if (columns != nullptr) *columns = widest;
    if (lines != nullptr) *lines = count - 1;
}

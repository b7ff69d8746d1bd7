// The widget table: growing as widgets are created, reusing removed records.
#include "tiller_internal.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tiller {

Item *itemAt(int index) {
    if (index < 0 || index >= toolkit.itemCount) return nullptr;
    return toolkit.items[index];
}

char *copyText(const char *text) {
    if (text == nullptr) text = "";
    size_t size = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(size));
    if (copy == nullptr) {
        std::fprintf(stderr, "tiller: out of memory copying a widget text\n");
        std::abort();
    }
    std::memcpy(copy, text, size);
    return copy;
}

int textLength(const Item &item) {
    return textCells(item.text);
}

static bool ownsText(const Item &item) {
    return item.kind != DynamicString;
}

static void releaseText(Item &item) {
    if (ownsText(item)) std::free(item.text);
    item.text = nullptr;
}

static Item *newClearedRecord() {
    Item *record = static_cast<Item *>(std::calloc(1, sizeof(Item)));
    if (record == nullptr) {
        std::fprintf(stderr, "tiller: out of memory creating a widget\n");
        std::abort();
    }
    return record;
}

// Makes room for one more record and the terminator. The capacity doubles, so creating n
// widgets copies the table O(n) times in all.
static void growTable() {
    if (toolkit.itemCount < toolkit.itemCapacity) return;
    const size_t capacity = toolkit.itemCapacity == 0 ? 1 : size_t(toolkit.itemCapacity) * 2;
    const size_t slots = capacity + 1; // the records and the terminator
    Item **grown = capacity > size_t(INT_MAX)
                       ? nullptr
                       : static_cast<Item **>(std::realloc(toolkit.items, slots * sizeof(Item *)));
    if (grown == nullptr) {
        std::fprintf(stderr, "tiller: out of memory growing the widget table\n");
        std::abort();
    }
    toolkit.items = grown;
    toolkit.itemCapacity = static_cast<int>(capacity);
}

// The first Removed record, or -1. Records below firstFreeCandidate are known to be in use, so
// creating widgets without removing any scans nothing.
static int firstRemoved() {
    for (int i = toolkit.firstFreeCandidate; i < toolkit.itemCount; ++i)
        if (toolkit.items[i]->kind == Removed) return i;
    toolkit.firstFreeCandidate = toolkit.itemCount;
    return -1;
}

static void place(Item &record, int x, int y) {
    record.x = x;
    record.y = y;
    record.hitX = x;
    record.hitY = y;
}

void resetWidgets() {
    for (int i = 0; i < toolkit.itemCount; ++i) {
        releaseText(*toolkit.items[i]);
        std::free(toolkit.items[i]);
    }
    std::free(toolkit.items);
    // Everything back to its start value except the font and the GL objects.
    ModuleState fresh;
    fresh.font = toolkit.font;
    fresh.tfProgram = toolkit.tfProgram;
    fresh.tfBoxProgram = toolkit.tfBoxProgram;
    fresh.vertexArrayObjID = toolkit.vertexArrayObjID;
    fresh.glyphUniforms = toolkit.glyphUniforms;
    fresh.gInitialized = toolkit.gInitialized;
    toolkit = fresh;
}

} // namespace tiller

using namespace tiller;

int tlCreateItem(int x, int y) {
    if (x < 0) x = toolkit.lastxloc;
    if (y < 0) y = plus(toolkit.lastyloc, toolkit.gSpacing);
    toolkit.lastxloc = x;
    toolkit.lastyloc = y;

    const int reused = firstRemoved();
    if (reused >= 0) {
        *toolkit.items[reused] = Item{};
        place(*toolkit.items[reused], x, y);
        toolkit.firstFreeCandidate = reused + 1;
        return reused;
    }
    growTable();
    toolkit.items[toolkit.itemCount] = newClearedRecord();
    toolkit.items[toolkit.itemCount + 1] = nullptr;
    place(*toolkit.items[toolkit.itemCount], x, y);
    ++toolkit.itemCount;
    toolkit.firstFreeCandidate = toolkit.itemCount;
    return toolkit.itemCount - 1;
}

void tlRemoveItem(int index) {
    Item *record = itemAt(index);
    if (record == nullptr) return;
    releaseText(*record);
    record->kind = Removed;
    if (index < toolkit.firstFreeCandidate) toolkit.firstFreeCandidate = index;
}

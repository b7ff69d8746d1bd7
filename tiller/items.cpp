// The widget table: growing by one slot per creation, reusing removed records.
#include "tiller_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tiller {

Item **items = nullptr;
int itemCount = 0;
int lastxloc = 0;
int lastyloc = 0;

Item *itemAt(int index) {
    if (index < 0 || index >= itemCount) return nullptr;
    return items[index];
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
    return item.text == nullptr ? 0 : static_cast<int>(std::strlen(item.text));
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

static void growTable() {
    size_t slots = static_cast<size_t>(itemCount) + 2; // the new record and the terminator
    Item **grown = static_cast<Item **>(std::realloc(items, slots * sizeof(Item *)));
    if (grown == nullptr) {
        std::fprintf(stderr, "tiller: out of memory growing the widget table\n");
        std::abort();
    }
    items = grown;
}

static void place(Item &record, int x, int y) {
    record.x = x;
    record.y = y;
    record.hitX = x;
    record.hitY = y;
}

void resetWidgets() {
    for (int i = 0; i < itemCount; ++i) {
        releaseText(*items[i]);
        std::free(items[i]);
    }
    std::free(items);
    items = nullptr;
    itemCount = 0;
    lastxloc = 0;
    lastyloc = 0;
    resetSettings();
    resetMouseState();
    resetPanelBounds();
}

} // namespace tiller

using namespace tiller;

int tlCreateItem(int x, int y) {
    if (x < 0) x = lastxloc;
    if (y < 0) y = lastyloc + gSpacing;
    lastxloc = x;
    lastyloc = y;

    for (int i = 0; i < itemCount; ++i) {
        if (items[i]->kind == Removed) {
            *items[i] = Item{};
            place(*items[i], x, y);
            return i;
        }
    }
    growTable();
    items[itemCount] = newClearedRecord();
    items[itemCount + 1] = nullptr;
    place(*items[itemCount], x, y);
    ++itemCount;
    return itemCount - 1;
}

void tlRemoveItem(int index) {
    Item *record = itemAt(index);
    if (record == nullptr) return;
    releaseText(*record);
    record->kind = Removed;
}

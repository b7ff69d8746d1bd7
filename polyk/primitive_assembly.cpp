// Turns quads, fans and strips into independent triangles. Pending corners wait in three slots
// with the attributes current when they were given, untransformed, and are replayed (and so
// transformed by the matrix current at that moment) when their triangle completes.
#include "polyk.h"
#include "stream_state.h"

#include <initializer_list>

namespace polyk_detail {

namespace {

struct Corner {
    vec3 position;
    Attributes attributes;
};

Corner gSlots[3];
Attributes gSaved; // one-level save area around replays

void saveCurrentData(int slot, float x, float y, float z) {
    gSlots[slot].position = vec3(x, y, z);
    gSlots[slot].attributes = currentAttributes();
}

void copySavedData(int from, int to) {
    gSlots[to] = gSlots[from];
}

void applySavedData(int slot) {
    const Corner &corner = gSlots[slot];
    polykNormalv(corner.attributes.normal);
    polykTexCoord(corner.attributes.texCoord.x, corner.attributes.texCoord.y);
    polykColorv(corner.attributes.color);
    emitVertex(corner.position.x, corner.position.y, corner.position.z);
}

void SaveState() {
    gSaved = currentAttributes();
}

void RestoreState() {
    currentAttributes() = gSaved;
}

// Emits the given slots with their own attributes, then the new vertex with the current ones.
void replayThenEmit(std::initializer_list<int> slots, float x, float y, float z) {
    SaveState();
    for (int slot : slots) applySavedData(slot);
    RestoreState();
    emitVertex(x, y, z);
}

void quadVertex(Stream &s, float x, float y, float z) {
    if (s.savedCount < 3) {
        copySavedData(1, 0);
        copySavedData(2, 1);
        saveCurrentData(2, x, y, z);
        ++s.savedCount;
        return;
    }
    replayThenEmit({0, 1, 2, 0, 2}, x, y, z);
    s.savedCount = 0;
}

void fanVertex(Stream &s, float x, float y, float z) {
    if (s.savedCount == 0) saveCurrentData(0, x, y, z);
    if (s.savedCount >= 2) replayThenEmit({0, 1}, x, y, z);
    saveCurrentData(1, x, y, z);
    ++s.savedCount;
}

void stripVertex(Stream &s, float x, float y, float z) {
    if (s.savedCount >= 2) {
        if (s.savedCount % 2 == 0) {
            replayThenEmit({0, 1}, x, y, z);
        } else {
            replayThenEmit({1, 0}, x, y, z);
        }
        // Keeps the counter small without changing its parity.
        if (s.savedCount > 100) s.savedCount -= 96;
    }
    copySavedData(1, 0);
    saveCurrentData(1, x, y, z);
    ++s.savedCount;
}

} // namespace

} // namespace polyk_detail

using namespace polyk_detail;

void polykMode(int mode) {
    stream().mode = mode;
    stream().savedCount = 0;
}

void polykVertex(float x, float y, float z) {
    Stream &s = stream();
    switch (s.mode) {
    case POLYK_TRIANGLES:
        emitVertex(x, y, z);
        break;
    case POLYK_QUADS:
        quadVertex(s, x, y, z);
        break;
    case POLYK_TRIANGLE_FAN:
        fanVertex(s, x, y, z);
        break;
    case POLYK_TRIANGLE_STRIP:
        stripVertex(s, x, y, z);
        break;
    default:
        break;
    }
}

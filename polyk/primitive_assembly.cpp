// Turns quads, fans and strips into independent triangles. Pending corners wait in three slots
// with the attributes current when they were given, untransformed, and are replayed (and so
// transformed by the matrix current at that moment) when their triangle completes.
#include "polyk.h"
#include "stream_state.h"

#include <initializer_list>

namespace polyk_detail {

namespace {

// Three slots, each one pending corner as given (untransformed) with the attributes then current.
vec3 savedVertex[3], savedNormal[3], savedColor[3];
vec2 savedTexCoord[3];

// One-level save area for the current attributes around replays.
float savedNX, savedNY, savedNZ, savedNS, savedNT, savedR, savedG, savedB;

void saveCurrentData(int slot, float x, float y, float z) {
    savedVertex[slot] = vec3(x, y, z);
    savedNormal[slot] = vec3(currentNormalsX, currentNormalsY, currentNormalsZ);
    savedColor[slot] = vec3(currentColorR, currentColorG, currentColorB);
    savedTexCoord[slot] = SetVec2(currentTexCoordS, currentTexCoordT);
}

void copySavedData(int from, int to) {
    savedVertex[to] = savedVertex[from];
    savedNormal[to] = savedNormal[from];
    savedColor[to] = savedColor[from];
    savedTexCoord[to] = savedTexCoord[from];
}

void applySavedData(int slot) {
    polykNormalv(savedNormal[slot]);
    polykTexCoord(savedTexCoord[slot].x, savedTexCoord[slot].y);
    polykColorv(savedColor[slot]);
    polykVertexInt(savedVertex[slot].x, savedVertex[slot].y, savedVertex[slot].z);
}

// The eight current attribute values and their places in the save area.
float *const currentValues[8] = {&currentNormalsX,  &currentNormalsY,  &currentNormalsZ,
                                 &currentTexCoordS, &currentTexCoordT, &currentColorR,
                                 &currentColorG,    &currentColorB};
float *const savedValues[8] = {&savedNX, &savedNY, &savedNZ, &savedNS,
                               &savedNT, &savedR,  &savedG,  &savedB};

void SaveState() {
    for (int i = 0; i < 8; ++i) *savedValues[i] = *currentValues[i];
}

void RestoreState() {
    for (int i = 0; i < 8; ++i) *currentValues[i] = *savedValues[i];
}

// Emits the given slots with their own attributes, then the new vertex with the current ones.
void replayThenEmit(std::initializer_list<int> slots, float x, float y, float z) {
    SaveState();
    for (int slot : slots) applySavedData(slot);
    RestoreState();
    polykVertexInt(x, y, z);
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
        polykVertexInt(x, y, z);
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

// Turns quads, fans and strips into independent triangles. Pending corners wait in three slots
// with the attributes current when they were given, untransformed, and are replayed (and so
// transformed by the matrix current at that moment) when their triangle completes.
#include "polyk.h"
#include "stream_state.h"

#include <initializer_list>

namespace polyk_detail {

namespace {

// The pending corners of a quad, fan or strip: three slots, each a corner as given (untransformed)
// with the attributes current when it was given (the documented names savedVertex, savedNormal,
// savedColor, savedTexCoord); and the one-level save area that keeps the current attributes
// while slots are replayed (savedNX ... savedB, NS and NT holding the texture coordinate).
struct CornerSlots {
    vec3 savedVertex[3], savedNormal[3], savedColor[3];
    vec2 savedTexCoord[3];
    float savedNX, savedNY, savedNZ, savedNS, savedNT, savedR, savedG, savedB;
};

CornerSlots gSlots;

void saveCurrentData(int slot, float x, float y, float z) {
    const CurrentAttributes &a = current();
    gSlots.savedVertex[slot] = vec3(x, y, z);
    gSlots.savedNormal[slot] = vec3(a.currentNormalsX, a.currentNormalsY, a.currentNormalsZ);
    gSlots.savedColor[slot] = vec3(a.currentColorR, a.currentColorG, a.currentColorB);
    gSlots.savedTexCoord[slot] = vec2{a.currentTexCoordS, a.currentTexCoordT};
}

void copySavedData(int from, int to) {
    gSlots.savedVertex[to] = gSlots.savedVertex[from];
    gSlots.savedNormal[to] = gSlots.savedNormal[from];
    gSlots.savedColor[to] = gSlots.savedColor[from];
    gSlots.savedTexCoord[to] = gSlots.savedTexCoord[from];
}

// Makes the slot's normal, texture coordinate and colour current, then emits its position.
void applySavedData(int slot) {
    CurrentAttributes &a = current();
    const vec3 &normal = gSlots.savedNormal[slot], &color = gSlots.savedColor[slot];
    a.currentNormalsX = normal.x;
    a.currentNormalsY = normal.y;
    a.currentNormalsZ = normal.z;
    a.currentTexCoordS = gSlots.savedTexCoord[slot].x;
    a.currentTexCoordT = gSlots.savedTexCoord[slot].y;
    a.currentColorR = color.x;
    a.currentColorG = color.y;
    a.currentColorB = color.z;
    const vec3 &p = gSlots.savedVertex[slot];
    polykVertexInt(p.x, p.y, p.z);
}

// The eight current attribute values and their places in the save area.
float CurrentAttributes::*const currentValues[8] = {
    &CurrentAttributes::currentNormalsX,  &CurrentAttributes::currentNormalsY,
    &CurrentAttributes::currentNormalsZ,  &CurrentAttributes::currentTexCoordS,
    &CurrentAttributes::currentTexCoordT, &CurrentAttributes::currentColorR,
    &CurrentAttributes::currentColorG,    &CurrentAttributes::currentColorB};
float CornerSlots::*const savedValues[8] = {
    &CornerSlots::savedNX, &CornerSlots::savedNY, &CornerSlots::savedNZ, &CornerSlots::savedNS,
    &CornerSlots::savedNT, &CornerSlots::savedR,  &CornerSlots::savedG,  &CornerSlots::savedB};

void SaveState() {
    for (int i = 0; i < 8; ++i) gSlots.*savedValues[i] = current().*currentValues[i];
}

void RestoreState() {
    for (int i = 0; i < 8; ++i) current().*currentValues[i] = gSlots.*savedValues[i];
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

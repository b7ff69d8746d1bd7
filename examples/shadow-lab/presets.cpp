// The presets' places.
#include "presets.h"

#include "lab_scene.h"

#include "umbrix_app.h"

#include <algorithm>

namespace {

struct PresetPlaces {
    const char *name;
    vec3 triangleOffset, light;
};

constexpr int kLeakPresses = 5;

// The triangle's plane is x + 4y + z = -200; the false shadow's light lies in it exactly (whole
// numbers, so the plane test is exact as well), a tenth of an edge beyond its corner (30, 30,
// -350).
const PresetPlaces kPresets[kLabPresets] = {
    {"leak", {0, kLeakPresses *kOccluderStep, 0}, {45, 42.5f, -355}},
    {"false-shadow", {0, 0, 0}, {27, 31, -351}},
};

// The demo's eye at the room's open front, looking straight in.
const vec3 kDemoEye = {0, 0, 0}, kDemoTarget = {0, 0, -420};

} // namespace

const char *presetName(LabPreset preset) {
    return preset >= 0 && preset < kLabPresets ? kPresets[preset].name : "unknown";
}

void applyPreset(LabPreset preset) {
    if (preset < 0 || preset >= kLabPresets) return;
    resetLab();
    std::fill(std::begin(lab.casterOn), std::end(lab.casterOn), 0);
    lab.casterOn[TriangleCaster] = 1;
    lab.builder = DemoBuilder;
    lab.technique = DepthPass;
    lab.triangleOffset = kPresets[preset].triangleOffset;
    lab.light = kPresets[preset].light;
    aimCamera(kDemoEye, kDemoTarget);
}

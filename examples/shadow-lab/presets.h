// Two set-ups that show the demo's own volume failing, chosen from the panel: only the triangle
// stands, with the demo's builder, depth-pass counting and the demo's camera (from the room's
// open front, looking in).
//   leak: the triangle five arrow presses up and the light close above it. The volume ends ten
//     times the light's distance to the triangle from the light, well inside the room: the floor
//     and the left wall beyond that end count 0 and are lit where the closed volume shadows them.
//   false shadow: the light exactly in the triangle's plane, just off one corner. The demo's quads
//     lie flat in that plane; the near corner's quad ends ten times closer to the light than the
//     far edges' quads, and between their ends a wedge counts 1: a shadow on the back wall that
//     no light ray casts.
#pragma once

enum LabPreset : int { LeakPreset, FalseShadowPreset, kLabPresets };

// "leak", "false-shadow".
const char *presetName(LabPreset preset);
// Puts the lab in the preset's state (every other setting back to its start value).
void applyPreset(LabPreset preset);

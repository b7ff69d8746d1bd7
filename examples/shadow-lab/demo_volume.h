// The demo's own shadow volume for the triangle, built by the demo's code (umbrix_app's
// makeShadowVolume, with the demo's factor): the three side quads from the triangle's edges to
// their images ten times as far from the light, no caps. Open at both ends and finite, it shows
// what the closed volumes mend: a line of sight that leaves it through its far end before it
// reaches a surface in the shadow (that surface counts as lit), and, with the light in the
// triangle's plane, a flat volume whose faces count where they should not.
#pragma once

#include "polyk.h"
#include "vecmath.h"

// The volume of the triangle with the given corners, as a polyk model the caller disposes.
polykModel buildDemoVolume(const vec3 corners[3], vec3 light);

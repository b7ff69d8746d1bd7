// The lab's shadow casters: the demo's triangle and three closed polyk shapes, each at a fixed
// place in the demo's room. The same vertices feed the welded mesh the volume is built from and the
// model the scene draws, so both always agree.
#pragma once

#include "caster_mesh.h"

enum CasterKind : int { TriangleCaster, SphereCaster, CubeCaster, TorusCaster, kCasterKinds };

// "triangle", "sphere", "cube", "torus".
const char *casterName(CasterKind kind);

// Opens a polyk stream (POLYK_TRIANGLES) and adds the caster's triangles in room coordinates,
// moved by offset from the caster's own place, with its normals and colour. The triangle is emitted
// with both windings (front and back face), which makes it a closed, flat caster that is visible
// and casts from either side.
void emitCaster(CasterKind kind, vec3 offset = vec3(0, 0, 0));

// The caster's welded mesh (emitCaster, then casterFromPolykStream).
CasterMesh makeCaster(CasterKind kind, vec3 offset = vec3(0, 0, 0));

// The room: a textured floor and four white walls (left, right, ceiling, back), open towards the
// viewer, each wound counter-clockwise as seen from inside.
#include "umbrix_app.h"

polykModel makeFloor() {
    polykBegin(POLYK_QUADS);
    polykColor(1, 1, 1);
    polykNormal(0, 1, 0);
    polykTexCoord(0, 0);
    polykVertex(-100, -100, -320);
    polykTexCoord(1, 0);
    polykVertex(100, -100, -320);
    polykTexCoord(1, 1);
    polykVertex(100, -100, -520);
    polykTexCoord(0, 1);
    polykVertex(-100, -100, -520);
    return polykBuildModel(0);
}

namespace {

struct WallQuad {
    vec3 normal;
    vec3 corners[4];
};

const WallQuad kWalls[] = {
    {{1, 0, 0}, {{-100, -100, -320}, {-100, -100, -520}, {-100, 100, -520}, {-100, 100, -320}}},
    {{-1, 0, 0}, {{100, -100, -320}, {100, 100, -320}, {100, 100, -520}, {100, -100, -520}}},
    {{0, -1, 0}, {{-100, 100, -320}, {-100, 100, -520}, {100, 100, -520}, {100, 100, -320}}},
    {{0, 0, 1}, {{-100, -100, -520}, {100, -100, -520}, {100, 100, -520}, {-100, 100, -520}}},
};

} // namespace

polykModel makeWalls() {
    polykBegin(POLYK_QUADS);
    polykColor(1, 1, 1);
    for (const WallQuad &wall : kWalls) {
        polykNormalv(wall.normal);
        for (const vec3 &corner : wall.corners) polykVertexv(corner);
    }
    return polykBuildModel(0);
}

// Flat-faced shapes: the cube and the regular solids from their vertex and face tables.
#include "polyk.h"

#include <cmath>

namespace {

struct Triangle {
    int a, b, c;
};

// Each solid is a vertex table and a triangle table of indices into it (documented as odata and
// ondex for the octahedron, idata and iIndex for the icosahedron, tdata and tndex for the
// tetrahedron).
const vec3 octahedronVertices[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                    {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
const Triangle octahedronTriangles[8] = {{0, 4, 2}, {1, 2, 4}, {0, 3, 4}, {1, 4, 3},
                                         {0, 2, 5}, {1, 5, 2}, {0, 5, 3}, {1, 3, 5}};

// The icosahedron's vertices lie on three golden rectangles with half sides X and Z.
constexpr float X = 0.5257311f;
constexpr float Z = 0.8506508f;
const vec3 icosahedronVertices[12] = {{-X, 0, Z}, {X, 0, Z},  {-X, 0, -Z}, {X, 0, -Z},
                                      {0, Z, X},  {0, Z, -X}, {0, -Z, X},  {0, -Z, -X},
                                      {Z, X, 0},  {-Z, X, 0}, {Z, -X, 0},  {-Z, -X, 0}};
const Triangle icosahedronTriangles[20] = {
    {0, 4, 1}, {0, 9, 4},  {9, 5, 4},  {4, 5, 8},  {4, 8, 1},  {8, 10, 1}, {8, 3, 10},
    {5, 3, 8}, {5, 2, 3},  {2, 7, 3},  {7, 10, 3}, {7, 6, 10}, {7, 11, 6}, {11, 0, 6},
    {0, 1, 6}, {6, 1, 10}, {9, 0, 11}, {9, 11, 2}, {9, 2, 5},  {7, 2, 11}};

// The tetrahedron's vertices: alternate corners of a cube of half side sqrt(3) (in single
// precision).
constexpr float kSqrt3 = 1.7320508f;
const vec3 tetrahedronVertices[4] = {{kSqrt3, kSqrt3, kSqrt3},
                                     {kSqrt3, -kSqrt3, -kSqrt3},
                                     {-kSqrt3, kSqrt3, -kSqrt3},
                                     {-kSqrt3, -kSqrt3, kSqrt3}};
const Triangle tetrahedronTriangles[4] = {{0, 1, 3}, {2, 1, 0}, {3, 2, 0}, {1, 2, 3}};

// The cube: four corner numbers per face and the face normals (documented as faces and n).
const int cubeFaces[6][4] = {{0, 1, 2, 3}, {3, 2, 6, 7}, {7, 6, 5, 4},
                             {4, 5, 1, 0}, {5, 6, 2, 1}, {7, 4, 0, 3}};
const vec3 cubeFaceNormals[6] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0},
                                 {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// One table triangle, scaled; its normal follows from its winding.
void drawtriangle(int i, const vec3 *vertices, const Triangle *triangles, float scale) {
    const vec3 pa = ScalarMult(vertices[triangles[i].a], scale);
    const vec3 pb = ScalarMult(vertices[triangles[i].b], scale);
    const vec3 pc = ScalarMult(vertices[triangles[i].c], scale);
    polykNormalv(normalize(cross(VectorSub(pa, pb), VectorSub(pb, pc))));
    polykVertexv(pa);
    polykVertexv(pb);
    polykVertexv(pc);
}

void drawSolid(const vec3 *vertices, const Triangle *triangles, int count, float scale) {
    polykMode(POLYK_TRIANGLES);
    for (int i = count - 1; i >= 0; --i) drawtriangle(i, vertices, triangles, scale);
}

// Filled on the first polykDodecahedron call and never changed afterwards.
vec3 dodec[20];
bool inited = false;

void initDodecahedron() {
    const double alpha = std::sqrt(2.0 / (3.0 + std::sqrt(5.0)));
    const double beta = 1.0 + std::sqrt(6.0 / (3.0 + std::sqrt(5.0)) - 2.0 + 2.0 * alpha);
    const float a = static_cast<float>(alpha), b = static_cast<float>(beta);
    const vec3 table[20] = {{-a, 0, b}, {a, 0, b},   {-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1},
                            {-1, 1, 1}, {1, -1, -1}, {1, -1, 1},   {1, 1, -1},  {1, 1, 1},
                            {b, a, 0},  {b, -a, 0},  {-b, a, 0},   {-b, -a, 0}, {-a, 0, -b},
                            {a, 0, -b}, {0, b, a},   {0, b, -a},   {0, -b, a},  {0, -b, -a}};
    for (int i = 0; i < 20; ++i) dodec[i] = table[i];
    inited = true;
}

const int pentagons[12][5] = {{0, 1, 9, 16, 5},   {1, 0, 3, 18, 7},   {1, 7, 11, 10, 9},
                              {11, 7, 18, 19, 6}, {8, 17, 16, 9, 10}, {2, 14, 15, 6, 19},
                              {2, 13, 12, 4, 14}, {2, 19, 18, 3, 13}, {3, 0, 5, 12, 13},
                              {6, 15, 8, 10, 11}, {4, 17, 8, 15, 14}, {4, 12, 5, 16, 17}};

// One face as three triangles fanned from its first corner; the normal comes from the unscaled
// table, so it stays correct at any scale.
void pentagon(const int (&face)[5], float scale) {
    const vec3 normal = normalize(cross(VectorSub(dodec[face[0]], dodec[face[1]]),
                                        VectorSub(dodec[face[1]], dodec[face[2]])));
    polykNormalv(normal);
    static const int order[9] = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    for (int k : order) polykVertexv(ScalarMult(dodec[face[k]], scale));
}

} // namespace

void polykCube(float size) {
    const float h = size / 2;
    const vec3 corners[8] = {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h},
                             {h, -h, -h},  {h, -h, h},  {h, h, h},  {h, h, -h}};
    polykMode(POLYK_QUADS);
    for (int i = 5; i >= 0; --i) {
        polykNormalv(cubeFaceNormals[i]);
        for (int corner : cubeFaces[i]) polykVertexv(corners[corner]);
    }
}

void polykTetrahedron(float scale) {
    drawSolid(tetrahedronVertices, tetrahedronTriangles, 4, scale);
}

void polykOctahedron(float scale) {
    drawSolid(octahedronVertices, octahedronTriangles, 8, scale);
}

void polykIcosahedron(float scale) {
    drawSolid(icosahedronVertices, icosahedronTriangles, 20, scale);
}

void polykDodecahedron(float scale) {
    if (!inited) initDodecahedron();
    polykMode(POLYK_TRIANGLES);
    for (const auto &face : pentagons) pentagon(face, scale);
}

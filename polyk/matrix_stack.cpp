// The builder's matrix stack: its top transforms every vertex as it is emitted.
#include "polyk.h"
#include "matrix_stack.h"
#include "stream_state.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace polyk_detail {

namespace {

constexpr int kInitialMatrices = 10;

mat4 *gMatrixStack = nullptr;
int allocatedMatrices = 0;
int numMatrices = 0;

void ensureStack() {
    if (!gMatrixStack) resetMatrixStack();
}

} // namespace

void resetMatrixStack() {
    std::free(gMatrixStack);
    gMatrixStack = static_cast<mat4 *>(reallocate(nullptr, kInitialMatrices * sizeof(mat4)));
    if (!gMatrixStack) fatalGrowthFailure();
    allocatedMatrices = kInitialMatrices;
    numMatrices = 1;
    gMatrixStack[0] = IdentityMatrix();
}

mat4 &currentMatrix() {
    ensureStack();
    return gMatrixStack[numMatrices - 1];
}

} // namespace polyk_detail

using namespace polyk_detail;

void polykPushMatrix() {
    ensureStack();
    if (numMatrices + 1 > allocatedMatrices) {
        if (allocatedMatrices > INT_MAX / 2) fatalGrowthFailure();
        const int grown = allocatedMatrices * 2;
        void *resized = reallocate(gMatrixStack, static_cast<std::size_t>(grown) * sizeof(mat4));
        if (!resized) fatalGrowthFailure();
        gMatrixStack = static_cast<mat4 *>(resized);
        allocatedMatrices = grown;
        std::printf("realloc to %d matrices\n", allocatedMatrices);
    }
    gMatrixStack[numMatrices] = gMatrixStack[numMatrices - 1];
    ++numMatrices;
}

void polykPullMatrix() {
    ensureStack();
    --numMatrices;
    if (numMatrices < 1) numMatrices = 1;
}

void polykPopMatrix() {
    polykPullMatrix();
}

void polykTranslate(float x, float y, float z) {
    polykMultMatrix(T(x, y, z));
}

void polykRotate(float angle, float x, float y, float z) {
    polykMultMatrix(ArbRotate(vec3(x, y, z), angle));
}

void polykScale(float x, float y, float z) {
    polykMultMatrix(S(x, y, z));
}

void polykMultMatrix(mat4 m) {
    mat4 &top = currentMatrix();
    top = Mult(top, m);
}

void polykSetMatrix(mat4 m) {
    currentMatrix() = m;
}

mat4 polykCurrentMatrix() {
    return currentMatrix();
}

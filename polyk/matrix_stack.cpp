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

// The stack; its top, entry numMatrices - 1, is the current matrix. polykBegin resets it to one
// identity matrix. (gMatrixStack keeps its documented name, g prefix included.)
struct MatrixStack {
    mat4 *gMatrixStack = nullptr; // entry 0 is the bottom
    int allocatedMatrices = 0;    // capacity, in matrices
    int numMatrices = 0;          // entries in use, at least 1 once the stack exists
};

MatrixStack gStack;

void ensureStack() {
    if (!gStack.gMatrixStack) resetMatrixStack();
}

} // namespace

void resetMatrixStack() {
    MatrixStack &s = gStack;
    std::free(s.gMatrixStack);
    s.gMatrixStack = static_cast<mat4 *>(reallocate(nullptr, kInitialMatrices * sizeof(mat4)));
    if (!s.gMatrixStack) fatalGrowthFailure();
    s.allocatedMatrices = kInitialMatrices;
    s.numMatrices = 1;
    s.gMatrixStack[0] = IdentityMatrix();
}

mat4 &currentMatrix() {
    ensureStack();
    return gStack.gMatrixStack[gStack.numMatrices - 1];
}

} // namespace polyk_detail

using namespace polyk_detail;

void polykPushMatrix() {
    ensureStack();
    MatrixStack &s = gStack;
    if (s.numMatrices + 1 > s.allocatedMatrices) {
        if (s.allocatedMatrices > INT_MAX / 2) fatalGrowthFailure();
        const int grown = s.allocatedMatrices * 2;
        void *resized = reallocate(s.gMatrixStack, static_cast<std::size_t>(grown) * sizeof(mat4));
        if (!resized) fatalGrowthFailure();
        s.gMatrixStack = static_cast<mat4 *>(resized);
        s.allocatedMatrices = grown;
        std::printf("realloc to %d matrices\n", s.allocatedMatrices);
    }
    s.gMatrixStack[s.numMatrices] = s.gMatrixStack[s.numMatrices - 1];
    ++s.numMatrices;
}

void polykPullMatrix() {
    ensureStack();
    --gStack.numMatrices;
    if (gStack.numMatrices < 1) gStack.numMatrices = 1;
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

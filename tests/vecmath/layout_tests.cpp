// The column-major layout selected by the flag denotes the same mathematics as row-major.
#include "matrix_expect.h"

#include <functional>
#include <string>

using namespace vecmath_test;

namespace {

// Restores the row-major layout the rest of the suite expects, even when a check fails.
class ColumnMajorLayout : public testing::Test {
protected:
    void TearDown() override { SetTransposed(0); }

    // Runs build once with the flag at 0 and once at 1, and returns both results by value,
    // row-major first. The flag is back at 0 before the return, so the callers' transpose and
    // comparisons run in the row-major setting.
    template <typename Build> static auto inBothLayouts(Build build) {
        SetTransposed(0);
        auto rowMajor = build();
        SetTransposed(1);
        auto columnMajor = build();
        SetTransposed(0);
        return std::make_pair(rowMajor, columnMajor);
    }
};

struct Builder {
    std::string name;
    std::function<mat4()> build;
};

// These place their entries by the flag, so each result must be the transpose of the other.
// ArbRotate appears twice because an axis along z gives the plain Rz matrix.
const Builder kLayoutBuilders[] = {
    {"Rx", [] { return Rx(0.7f); }},
    {"Ry", [] { return Ry(-1.3f); }},
    {"Rz", [] { return Rz(2.1f); }},
    {"T", [] { return T(1, 2, 3); }},
    {"CrossMatrix", [] { return CrossMatrix(vec3(1, 2, 3)); }},
    {"ArbRotate", [] { return ArbRotate(vec3(1, 2, 3), 0.7f); }},
    {"ArbRotate z", [] { return ArbRotate(vec3(0, 0, -2), 0.7f); }},
    {"lookAtv", [] { return lookAtv(vec3(1, 2, 3), vec3(4, 6, 3), vec3(0, 0, 1)); }},
    {"lookAt floats", [] { return lookAt(0, 1, 5, 1, 0, 0, 0, 1, 0); }},
    {"frustum", [] { return frustum(-1, 2, -3, 4, 5, 6); }},
    {"perspective", [] { return perspective(60, 1.5f, 0.5f, 40); }},
    {"ortho", [] { return ortho(-1, 3, -2, 6, 1, 5); }},
};

// These need no flag: the identity and S results equal their own transposes, a sum works element
// by element, and the inverse of a transpose is the transpose of the inverse.
const Builder kLayoutFreeBuilders[] = {
    {"IdentityMatrix", [] { return IdentityMatrix(); }},
    {"S", [] { return S(2, 3, 4); }},
    {"MatrixAdd",
     [] {
         return MatrixAdd(SetMat4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), S(2));
     }},
    {"InvertMat4",
     [] { return InvertMat4(SetMat4(2, 1, 0, 3, 0, 1, 4, 0, 1, 0, 2, 1, 0, 0, 0, 1)); }},
};

// Neither matrix equals its transpose, so a product read in the wrong layout gives a different
// result.
const mat4 kA = SetMat4(1, 2, 3, 4, -5, 6, 7, 8, 9, 10, -11, 12, 13, 14, 15, -16);
const mat4 kB = SetMat4(0.5f, 1, 0, 2, 3, -1, 1, 0, 0, 2, 1, 1, 1, 0, 0, 3);

} // namespace

TEST_F(ColumnMajorLayout, BuildersStoreTheTransposeOfTheRowMajorArray) {
    for (const Builder &b : kLayoutBuilders) {
        SCOPED_TRACE(b.name);
        auto built = inBothLayouts(b.build);
        expectSameBits(built.second, transpose(built.first));
    }
    auto translation = inBothLayouts([] { return T(1, 2, 3); }).second;
    // The translation sits in elements 12 to 14 here, against 3, 7 and 11 in row-major order.
    EXPECT_EQ(translation.m[12], 1);
    EXPECT_EQ(translation.m[13], 2);
    EXPECT_EQ(translation.m[14], 3);
}

TEST_F(ColumnMajorLayout, SomeBuildersIgnoreTheFlag) {
    for (const Builder &b : kLayoutFreeBuilders) {
        SCOPED_TRACE(b.name);
        auto built = inBothLayouts(b.build);
        expectSameBits(built.second, built.first);
    }
}

TEST_F(ColumnMajorLayout, ProductsGiveTheSameMathematics) {
    auto product = inBothLayouts([] {
        // The flag is read inside the callback because inBothLayouts changes it between the two
        // calls, and the operands must match the layout active at that moment.
        bool cm = transposed;
        return Mult(cm ? transpose(kA) : kA, cm ? transpose(kB) : kB);
    });
    expectSameBits(product.second, transpose(product.first));

    auto point =
        inBothLayouts([] { return MultVec3(transposed ? transpose(kA) : kA, vec3(1, -2, 3)); });
    // A vector has no layout, so the results are compared without a transpose.
    expectSameBits(point.second, point.first);

    auto homogeneous = inBothLayouts([] {
        return MultVec4(transposed ? transpose(kA) : kA, vec4{1, -2, 3, 0.5f});
    });
    expectSameBits(homogeneous.second, homogeneous.first);

    // Extracted before the first switch, while the flag is 0, so both are row-major.
    const mat3 c = mat4tomat3(kA), d = mat4tomat3(kB);
    auto product3 = inBothLayouts([&] {
        bool cm = transposed;
        return MultMat3(cm ? transpose(c) : c, cm ? transpose(d) : d);
    });
    expectSameBits(product3.second, transpose(product3.first));

    auto normal =
        inBothLayouts([&] { return MultMat3Vec3(transposed ? transpose(c) : c, vec3(1, -2, 3)); });
    expectSameBits(normal.second, normal.first);
}

TEST_F(ColumnMajorLayout, OrthoNormalizeMatrixReadsAndWritesColumnsInTheLayout) {
    const mat4 a = SetMat4(1, 0.2f, 0, 7, 0.1f, 2, 0, 8, 0, 0, 3, 9, 0.5f, 0.5f, 0.5f, 2);
    auto result = inBothLayouts([&] {
        // OrthoNormalizeMatrix works in place, so each run needs a fresh copy.
        mat4 m = transposed ? transpose(a) : a;
        OrthoNormalizeMatrix(&m);
        return m;
    });
    expectSameBits(result.second, transpose(result.first));
}

TEST_F(ColumnMajorLayout, FlagReadsBackAndDefaultsToRowMajor) {
    EXPECT_EQ(transposed, 0);
    // The value is stored as given, not reduced to 1; TearDown sets it back to 0.
    SetTransposed(3);
    EXPECT_EQ(transposed, 3);
}

// vecmath against a double-precision reference: for fuzzed finite inputs every result lies
// within the rounding error that single precision allows for the way it is computed (a few units
// of 2^-24 of the sum of the magnitudes of the terms), and normalize gives a unit vector
// whatever the magnitude of a finite, non-zero input; inverses of matrices that are not close to
// singular agree with the exact inverse as closely as their condition number allows.
#include "fuzz_check.h"
#include "vecmath.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr double kUnit = 1.0 / (1 << 24); // single-precision rounding unit
constexpr double kTiny = 1e-37;           // absolute slack for results near underflow
constexpr double kLargestTerm = 1e36;     // beyond this a sum may overflow: not compared

float finite(FuzzedDataProvider &input) {
    const float value = input.ConsumeFloatingPoint<float>();
    return std::isfinite(value) ? value : 1.0f;
}

vec3 vector(FuzzedDataProvider &input) {
    const float x = finite(input), y = finite(input);
    return vec3(x, y, finite(input));
}

// |computed - exact| within `units` rounding units of `magnitude` (the sum of |terms|).
void near(float computed, double exact, double magnitude, double units) {
    if (magnitude > kLargestTerm) return;
    FUZZ_CHECK(std::fabs(static_cast<double>(computed) - exact) <=
               units * kUnit * magnitude + kTiny);
}

void checkDotAndCross(FuzzedDataProvider &input) {
    const vec3 a = vector(input), b = vector(input);
    const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    near(dot(a, b), ax * bx + ay * by + az * bz,
         std::fabs(ax * bx) + std::fabs(ay * by) + std::fabs(az * bz), 4);
    const vec3 c = cross(a, b);
    near(c.x, ay * bz - az * by, std::fabs(ay * bz) + std::fabs(az * by), 3);
    near(c.y, az * bx - ax * bz, std::fabs(az * bx) + std::fabs(ax * bz), 3);
    near(c.z, ax * by - ay * bx, std::fabs(ax * by) + std::fabs(ay * bx), 3);
}

void checkNormAndNormalize(FuzzedDataProvider &input) {
    const vec3 v = vector(input);
    const double x = v.x, y = v.y, z = v.z;
    const double squares = x * x + y * y + z * z;
    if (squares > 1e-36 && squares < 1e38) {
        near(Norm(v), std::sqrt(squares), std::sqrt(squares), 4);
    }
    const double largest = std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
    if (largest == 0) return;
    // The exact unit vector, from the scaled components so that nothing overflows.
    const double sx = x / largest, sy = y / largest, sz = z / largest;
    const double length = std::sqrt(sx * sx + sy * sy + sz * sz);
    const vec3 unit = normalize(v);
    near(unit.x, sx / length, 1, 6);
    near(unit.y, sy / length, 1, 6);
    near(unit.z, sz / length, 1, 6);
}

mat4 matrix(FuzzedDataProvider &input) {
    mat4 m;
    for (float &element : m.m) element = finite(input);
    return m;
}

void checkProducts(FuzzedDataProvider &input) {
    const mat4 a = matrix(input), b = matrix(input);
    const vec3 v = vector(input);
    const mat4 product = Mult(a, b);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double exact = 0, magnitude = 0;
            for (int k = 0; k < 4; ++k) {
                const double term = static_cast<double>(a.m[4 * i + k]) * b.m[4 * k + j];
                exact += term;
                magnitude += std::fabs(term);
            }
            near(product.m[4 * i + j], exact, magnitude, 5);
        }
    }
    const vec3 moved = MultVec3(a, v);
    const float *out[3] = {&moved.x, &moved.y, &moved.z};
    for (int i = 0; i < 3; ++i) {
        const double terms[4] = {static_cast<double>(a.m[4 * i]) * v.x,
                                 static_cast<double>(a.m[4 * i + 1]) * v.y,
                                 static_cast<double>(a.m[4 * i + 2]) * v.z, a.m[4 * i + 3]};
        double exact = 0, magnitude = 0;
        for (double term : terms) {
            exact += term;
            magnitude += std::fabs(term);
        }
        near(*out[i], exact, magnitude, 5);
    }
    const mat4 t = transpose(a);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) FUZZ_CHECK(t.m[4 * i + j] == a.m[4 * j + i]);
    }
}

// Inverse of an n x n row-major matrix in double precision by Gauss-Jordan elimination with
// partial pivoting; false when it is singular to double precision.
template <int N> bool invertExactly(const float *a, double (&inverse)[N][N]) {
    double work[N][2 * N];
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            work[i][j] = a[N * i + j];
            work[i][N + j] = i == j;
        }
    }
    for (int column = 0; column < N; ++column) {
        int pivot = column;
        for (int i = column + 1; i < N; ++i) {
            if (std::fabs(work[i][column]) > std::fabs(work[pivot][column])) pivot = i;
        }
        if (work[pivot][column] == 0) return false;
        for (int j = 0; j < 2 * N; ++j) std::swap(work[column][j], work[pivot][j]);
        const double scale = work[column][column];
        for (int j = 0; j < 2 * N; ++j) work[column][j] /= scale;
        for (int i = 0; i < N; ++i) {
            if (i == column) continue;
            const double factor = work[i][column];
            for (int j = 0; j < 2 * N; ++j) work[i][j] -= factor * work[column][j];
        }
    }
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) inverse[i][j] = work[i][N + j];
    }
    return true;
}

template <int N> double rowSumNorm(const double (&m)[N][N]) {
    double largest = 0;
    for (int i = 0; i < N; ++i) {
        double sum = 0;
        for (int j = 0; j < N; ++j) sum += std::fabs(m[i][j]);
        largest = std::max(largest, sum);
    }
    return largest;
}

// The computed inverse x of a agrees with the exact one to within what the condition number of
// a allows single precision: |x - a^-1| <= c u cond(a) |a^-1| in the row-sum norm.
template <int N> void checkInverse(const float *a, const float *x) {
    double exact[N][N], matrix[N][N], error[N][N];
    if (!invertExactly<N>(a, exact)) return;
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            matrix[i][j] = a[N * i + j];
            error[i][j] = x[N * i + j] - exact[i][j];
        }
    }
    const double inverseNorm = rowSumNorm<N>(exact);
    const double condition = rowSumNorm<N>(matrix) * inverseNorm;
    if (!(condition < 1e4)) return; // too close to singular for a single-precision answer
    FUZZ_CHECK(rowSumNorm<N>(error) <= 64 * N * kUnit * condition * inverseNorm + kTiny);
}

void checkInversion(FuzzedDataProvider &input) {
    mat4 a;
    for (float &element : a.m) element = input.ConsumeFloatingPointInRange(-8.0f, 8.0f);
    const mat4 inverse = InvertMat4(a);
    checkInverse<4>(a.m, inverse.m);
    mat3 b;
    for (int i = 0; i < 9; ++i) b.m[i] = a.m[i];
    const mat3 inverse3 = InvertMat3(b);
    checkInverse<3>(b.m, inverse3.m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        checkDotAndCross(input);
        break;
    case 1:
        checkNormAndNormalize(input);
        break;
    case 2:
        checkProducts(input);
        break;
    default:
        checkInversion(input);
        break;
    }
    return 0;
}

// Printed formats of vectors and matrices, captured from standard output.
#include "matrix_expect.h"
#include "umbrix_test_support.h"

#include <string>

namespace {

const std::string kBorder = " ---------------------------------------------------------------\n";

// The capture is stopped before either stream is read. Text on the error stream fails the test
// but, as EXPECT_EQ does not abort, the output still comes back.
template <typename Print> std::string captured(Print print) {
    umbrix::test::OutputCapture capture;
    print();
    capture.stop();
    EXPECT_EQ(capture.err(), "");
    return capture.out();
}

} // namespace

TEST(VecmathPrinting, PrintVec3) {
    EXPECT_EQ(captured([] { printVec3(vec3(1, 2, 3)); }), "(1.000000, 2.000000, 3.000000)\n");
    // Large values are written in full with six decimals, without an exponent.
    EXPECT_EQ(captured([] { printVec3(vec3(-0.5f, 1e6f, 0)); }),
              "(-0.500000, 1000000.000000, 0.000000)\n");
}

TEST(VecmathPrinting, PrintMat4ShowsStorageRows) {
    // Each number is right-aligned in 11 columns with five decimals, then a tab.
    const std::string one = "    1.00000\t", zero = "    0.00000\t";
    std::string expected = kBorder;
    for (int i = 0; i < 4; i++) {
        expected += "|";
        for (int j = 0; j < 4; j++) expected += " " + (i == j ? one : zero) + "|";
        expected += "\n";
    }
    expected += kBorder;
    EXPECT_EQ(captured([] { printMat4(IdentityMatrix()); }), expected);

    // The float nearest 123456.789 is 123456.7890625, so 78906 is printed; at 12 characters it
    // outgrows the 11 columns and is not cut. 0.000004 rounds to zero.
    EXPECT_EQ(captured([] { printMat4(T(-12.5f, 123456.789f, 0.000004f)); }),
              kBorder +
                  "|     1.00000\t|     0.00000\t|     0.00000\t|   -12.50000\t|\n"
                  "|     0.00000\t|     1.00000\t|     0.00000\t| 123456.78906\t|\n"
                  "|     0.00000\t|     0.00000\t|     1.00000\t|     0.00000\t|\n"
                  "|     0.00000\t|     0.00000\t|     0.00000\t|     1.00000\t|\n" +
                  kBorder);
}

TEST(VecmathPrinting, PrintMat3) {
    // Unlike the 4x4 form, each row ends with a blank after the last bar.
    EXPECT_EQ(captured([] { printMat3(SetMat3(1, 2, 3, 4, 5, 6, 7, 8, -9)); }),
              kBorder +
                  "|     1.00000\t|     2.00000\t|     3.00000\t| \n"
                  "|     4.00000\t|     5.00000\t|     6.00000\t| \n"
                  "|     7.00000\t|     8.00000\t|    -9.00000\t| \n" +
                  kBorder);
}

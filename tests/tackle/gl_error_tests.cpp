// printError and dumpInfo: reports on two streams, each (error, call site) pair once in a row.
#include "gl_fakes.h"
#include "gl_test.h"
#include "tackle.h"

#include <string>

using tackle_test::FakeErrors;
using tackle_test::GLTest;
using umbrix::test::OutputCapture;

namespace {

// Drives printError and dumpInfo with real errors from a bad glEnable or with codes queued in
// FakeErrors, and compares what lands on each stream. Each step first puts the error in place,
// then runs the call under an OutputCapture and reads both texts. What was reported last carries
// over from step to step, so the order of the steps within a test matters.
struct Report {
    std::string out, err;
};

Report printErrorCaptured(const char *functionName) {
    OutputCapture capture;
    printError(functionName);
    capture.stop();
    return {capture.out(), capture.err()};
}

// glEnable of a capability that does not exist raises GL_INVALID_ENUM.
void raiseInvalidEnum() {
    glEnable(0x1);
}

using GLErrors = GLTest;
// Faked driver answers, given while a context is current as tackle's calls need.
using PrintError = GLTest;

} // namespace

// The error memory is module state that outlives each test, so every test uses call-site names
// of its own.

TEST_F(GLErrors, RepeatedErrorAtOneCallSiteIsPrintedOnceUntilAnotherIsReported) {
    raiseInvalidEnum();
    Report first = printErrorCaptured("draw");
    EXPECT_EQ(first.err, "GL error 0x500 detected in draw\n");
    EXPECT_EQ(first.out, "GL_INVALID_ENUM\n");

    raiseInvalidEnum();
    Report repeated = printErrorCaptured("draw");
    EXPECT_EQ(repeated.err, "");
    EXPECT_EQ(repeated.out, "");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the skipped error is still drained";

    raiseInvalidEnum();
    Report elsewhere = printErrorCaptured("other");
    EXPECT_EQ(elsewhere.err, "GL error 0x500 detected in other\n");
    EXPECT_EQ(elsewhere.out, "GL_INVALID_ENUM\n");

    // "draw" is printed again because only the latest pair is remembered, and the report from
    // "other" has replaced it.
    raiseInvalidEnum();
    EXPECT_EQ(printErrorCaptured("draw").err, "GL error 0x500 detected in draw\n");

    EXPECT_EQ(printErrorCaptured("quiet").err, "") << "nothing pending";
}

TEST_F(PrintError, EveryCodeGetsAHeaderAndKnownCodesANameLine) {
    // The codes all differ, so none is skipped as a repeat. Eight codes give eight headers but
    // only five name lines: 0x503, 0x504 and 0x1234 have none.
    FakeErrors errors({0x500, 0x501, 0x502, 0x503, 0x504, 0x505, 0x506, 0x1234});
    Report report = printErrorCaptured("names");
    EXPECT_EQ(report.err, "GL error 0x500 detected in names\n"
                          "GL error 0x501 detected in names\n"
                          "GL error 0x502 detected in names\n"
                          "GL error 0x503 detected in names\n"
                          "GL error 0x504 detected in names\n"
                          "GL error 0x505 detected in names\n"
                          "GL error 0x506 detected in names\n"
                          "GL error 0x1234 detected in names\n");
    EXPECT_EQ(report.out, "GL_INVALID_ENUM\n"
                          "GL_INVALID_VALUE\n"
                          "GL_INVALID_OPERATION\n"
                          "GL_OUT_OF_MEMORY\n"
                          "GL_FRAMEBUFFER_OPERATION\n");
}

TEST_F(PrintError, MemoryComparesCodeAndCallSiteWithinOneDrainToo) {
    // The second 0x501 matches the one just reported and is skipped; 0x502 then takes its place in
    // the memory, so the last 0x501 is printed again. Four codes give three headers.
    FakeErrors errors({0x501, 0x501, 0x502, 0x501});
    EXPECT_EQ(printErrorCaptured("drain").err, "GL error 0x501 detected in drain\n"
                                               "GL error 0x502 detected in drain\n"
                                               "GL error 0x501 detected in drain\n");
}

TEST_F(PrintError, LongAndNullNamesAreReportedAndRememberedSafely) {
    const std::string longName(3000, 'n');
    std::string otherLongName = longName;
    // The two names agree in their first 500 characters, so telling them apart takes a remembered
    // prefix of at least 501.
    otherLongName[500] = 'o';
    const std::string header = "GL error 0x502 detected in ";
    {
        FakeErrors errors({0x502});
        EXPECT_EQ(printErrorCaptured(longName.c_str()).err, header + longName + "\n");
    }
    {
        // Each block queues a fresh code and its fake ends at the brace, while the memory of the
        // last report runs on. The outcome here depends on the block above.
        FakeErrors errors({0x502});
        EXPECT_EQ(printErrorCaptured(longName.c_str()).err, "") << "remembered by its prefix";
    }
    {
        FakeErrors errors({0x502});
        EXPECT_EQ(printErrorCaptured(otherLongName.c_str()).err, header + otherLongName + "\n");
    }
    {
        // Two equal codes with a null name give one header, so a null call site is matched against
        // the memory as well.
        FakeErrors errors({0x502, 0x502});
        EXPECT_EQ(printErrorCaptured(nullptr).err, header + "(null)\n");
    }
}

TEST_F(GLErrors, DumpInfoPrintsTheDriverStringsThenPendingErrors) {
    auto glString = [](GLenum name) {
        return std::string(reinterpret_cast<const char *>(glGetString(name)));
    };
    const std::string expected = "Vendor: " + glString(GL_VENDOR) +
                                 "\nRenderer: " + glString(GL_RENDERER) +
                                 "\nVersion: " + glString(GL_VERSION) +
                                 "\nGLSL: " + glString(GL_SHADING_LANGUAGE_VERSION) + "\n";
    // Raised after the strings are collected, so that it is still pending when dumpInfo runs. Its
    // name line then follows the strings on standard output, while the header goes to standard
    // error.
    raiseInvalidEnum();
    OutputCapture capture;
    dumpInfo();
    capture.stop();
    EXPECT_EQ(capture.out(), expected + "GL_INVALID_ENUM\n");
    EXPECT_EQ(capture.err(), "GL error 0x500 detected in dumpInfo\n");
}

// Info-log printing: the length rule and the headers naming the files.
#include "gl_fakes.h"
#include "gl_test.h"
#include "tackle.h"

#include <string>

using tackle_test::FakeInfoLog;
// Faked driver answers, given while a context is current as tackle's calls need.
using InfoLog = tackle_test::GLTest;
using umbrix::test::OutputCapture;

namespace {

struct LogCase {
    GLint reportedLength;
    const char *text;
    bool printed;
};

// GL_INFO_LOG_LENGTH counts the terminating zero: 2 is one character, still too short to show.
const LogCase kLengthRule[] = {
    {0, "", false}, {1, "", false}, {2, "x", false}, {3, "xy", true}, {12, "0:1: error", true},
};

} // namespace

TEST_F(InfoLog, ShaderLogsShorterThanThreeArePrintedNotAtAll) {
    for (const LogCase &c : kLengthRule) {
        SCOPED_TRACE(c.reportedLength);
        FakeInfoLog log(c.reportedLength, c.text);
        OutputCapture capture;
        printShaderInfoLog(1, "a.vert");
        capture.stop();
        EXPECT_EQ(capture.err(), c.printed ? "[From a.vert:]\n" + std::string(c.text) + "\n" : "");
        EXPECT_EQ(capture.out(), "");
    }
}

TEST_F(InfoLog, ProgramLogsFollowTheSameLengthRule) {
    for (const LogCase &c : kLengthRule) {
        SCOPED_TRACE(c.reportedLength);
        FakeInfoLog log(c.reportedLength, c.text);
        OutputCapture capture;
        printProgramInfoLog(1, "a.vert", "a.frag", nullptr, nullptr, nullptr);
        capture.stop();
        EXPECT_EQ(capture.err(),
                  c.printed ? "[From a.vert+a.frag:]\n" + std::string(c.text) + "\n" : "");
    }
}

TEST_F(InfoLog, ProgramHeaderNamesTheFilesGiven) {
    struct Case {
        const char *vfn, *ffn, *gfn, *tcfn, *tefn;
        const char *header;
    } cases[] = {
        {"v", nullptr, nullptr, nullptr, nullptr, "[From v:]\n"},
        {"v", nullptr, "g", "tc", "te", "[From v:]\n"},
        {"v", "f", nullptr, nullptr, nullptr, "[From v+f:]\n"},
        {"v", "f", nullptr, "tc", "te", "[From v+f:]\n"},
        {"v", "f", "g", nullptr, nullptr, "[From v+f+g:]\n"},
        {"v", "f", "g", "tc", nullptr, "[From v+f+g:]\n"},
        {"v", "f", "g", nullptr, "te", "[From v+f+g:]\n"},
        {"v", "f", "g", "tc", "te", "[From v+f+g+tc+te:]\n"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, "[From (null):]\n"},
    };
    FakeInfoLog log(4, "log");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        OutputCapture capture;
        printProgramInfoLog(1, c.vfn, c.ffn, c.gfn, c.tcfn, c.tefn);
        capture.stop();
        EXPECT_EQ(capture.err(), std::string(c.header) + "log\n");
    }
}

TEST_F(InfoLog, LogShorterThanItsReportedLengthIsPrintedAsFetched) {
    // A driver may write fewer characters than it announced; only what it wrote is printed.
    FakeInfoLog log(40, "short");
    OutputCapture capture;
    printShaderInfoLog(1, nullptr);
    capture.stop();
    EXPECT_EQ(capture.err(), "[From (null):]\nshort\n");
}

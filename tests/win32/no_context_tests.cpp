// On an X server without GLX, Wine's WGL has no OpenGL: the programs say why on one line of the
// layer's and exit with status 1 (started through scripts/wine-run, so a silent failure of Wine
// itself is told apart).
#include "program_run.h"

#include <gtest/gtest.h>

#include <string>

using umbrix::win32_tests::ProgramRun;

namespace {

const std::string kWindowsBuild = UMBRIX_WINDOWS_BUILD;

struct Program {
    const char *path; // in the Windows build
    const char *log;
};
const Program kPrograms[] = {{"/tests/win32/probe/wren_probe.exe", "no-context-probe.log"},
                             {"/app/umbrix.exe", "no-context-demo.log"}};

TEST(WineWithoutOpenGL, ProgramsSayWhyAndExitWithStatus1) {
    for (const Program &program : kPrograms) {
        SCOPED_TRACE(program.path);
        ProgramRun run(kWindowsBuild + program.path, {},
                       std::string(UMBRIX_TEST_OUTPUT) + "/" + program.log);
        const std::string line = run.nextLine("wren:");
        EXPECT_EQ(line.rfind("wren: no window: ", 0), 0u) << run.output();
        EXPECT_TRUE(run.endsWith(1)) << run.output();
    }
}

} // namespace

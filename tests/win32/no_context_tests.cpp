// On an X server without GLX, Wine's WGL has no OpenGL: the programs say why on one line of the
// layer's and exit with status 1 (started through scripts/wine-run, so a silent failure of Wine
// itself is told apart).
#include "program_run.h"

#include <gtest/gtest.h>

#include <string>

using umbrix::win32_tests::ProgramRun;

namespace {

const std::string kWindowsBuild = UMBRIX_WINDOWS_BUILD;

TEST(WineWithoutOpenGL, ProgramsSayWhyAndExitWithStatus1) {
    for (const char *program : {"/tests/win32/probe/wren_probe.exe", "/app/umbrix.exe"}) {
        SCOPED_TRACE(program);
        ProgramRun run(kWindowsBuild + program, {},
                       std::string(UMBRIX_TEST_OUTPUT) + "/no-context.log");
        const std::string line = run.nextLine("wren:");
        EXPECT_EQ(line.rfind("wren: no window: ", 0), 0u) << run.output();
        EXPECT_TRUE(run.endsWith(1)) << run.output();
    }
}

} // namespace

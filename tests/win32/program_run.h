// A program of the Windows tests, started under Wine (scripts/wine-run) or natively, and the
// lines it prints, read as they come.
#pragma once

#include "child_process.h"

#include <memory>
#include <string>
#include <vector>

namespace umbrix::win32_tests {

class ProgramRun {
public:
    // Starts the program with the arguments; a .exe runs under Wine. Its output goes to logFile.
    ProgramRun(const std::string &program, const std::vector<std::string> &arguments,
               const std::string &logFile, const std::string &workingDirectory = "");

    // The next line (after those already taken) that starts with prefix, skipping the others;
    // "" once timeoutMs has passed or the program ended without printing it.
    std::string nextLine(const std::string &prefix, int timeoutMs = 20000);
    // Takes lines until one equal to line; false when it did not come within timeoutMs.
    bool sees(const std::string &line, int timeoutMs = 20000);
    // The first line of all printed so far that starts with prefix, or "".
    std::string firstLine(const std::string &prefix) const;
    // Everything printed so far.
    std::string output() const;
    // Waits up to timeoutMs for the end; true when it ended with exit status status. Otherwise
    // how it ended (or that it did not) is added to its output.
    bool endsWith(int status, int timeoutMs = 20000);

private:
    bool ended(int timeoutMs); // keeps the exit status once the program ended

    std::string logFile_;
    std::unique_ptr<tools::ChildProcess> child_;
    std::size_t taken_ = 0; // bytes of the log already read as lines
    bool ended_ = false;
    int waitStatus_ = 0;
};

} // namespace umbrix::win32_tests
